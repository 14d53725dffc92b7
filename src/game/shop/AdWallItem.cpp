/*
 * Draws one slot from its reward and from whether its index is the save's AdWallIndex. The look is
 * worked out only in Set, so every slot needs that call again once the index or the player's VIP
 * level changes.
 */
#include "game/shop/AdWallItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/shop/AdWall.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"

namespace Game {
namespace {

constexpr float Step = 0.2f, NextScale = 1.2f, WaitingAlpha = 0.5f;

}  // namespace

bool AdWallItem::IsActive() const {
    return Index == SaveSystem::Instance->AdWallIndex;
}

void AdWallItem::Set(int index) {
    Index = index;
    RewardText->Set(GameUtil::ThousandAndMilionToKM(AdWall::GetRewardByIndex(index)));
    const bool next = IsActive();
    // Both sprites must be present, waiting at 0 and next at 1, or at() throws.
    ChipIcon->Sprite = ChipIconSprites.at(next ? 1 : 0);
    ChipIcon->Owner().ScaleTo(next ? NextScale : 1, Step);
    ChipIcon->Fade(next ? 1 : WaitingAlpha, Step);
    RewardText->TintTo(GameUtil::HexToColor(next ? "#77CC00" : "#B4A12A"), Step);
    RewardText->Owner().ScaleTo(next ? NextScale : 1, Step);
    const Color light = GameUtil::HexToColor(next ? "#77CC00" : "#FFFFFF");
    Bg->TintTo(light, Step);
    Light->TintTo(light, Step);
}

}  // namespace Game
