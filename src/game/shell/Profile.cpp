/*
 * Copies the player's chips, VIP points, name and avatar from the save to whichever labels the
 * scene has. SetChipsAndVip also remembers the two numbers it read; Behind compares them with the
 * save, and the next refresh works out a gain from them.
 */
#include "game/shell/Profile.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/shell/HighlightCard.h"
#include "game/shell/LilPopup.h"
#include "game/shell/TableCard.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"

namespace Game {

void Profile::OnStart() {
    SetChipsAndVip(false, false);
    SetName();
    SetAvatar();
}

void Profile::SetChipsAndVip(bool chipsAnim, bool vipAnim) {
    const SaveSystem& save = *SaveSystem::Instance;
    if (ChipText) {
        ChipText->Set(GameUtil::ThousandAndMilionToKM(save.ChipsInGame));
        // Empty until the first refresh, so the opening balance is not taken for a gain. Going
        // from 1,000 to 1,500 shows a gain of 500; a loss shows nothing.
        if (chipsAnim && chipsShown && save.ChipsInGame > *chipsShown) ShowGain(save.ChipsInGame - *chipsShown);
    }
    // Recorded even when there are no labels, or Behind would stay true in such a scene.
    chipsShown = save.ChipsInGame;
    vipShown = save.VipPoints;

    const int level = GameUtil::GetIndexOfVipFromVipPoints(save.VipPoints);
    if (VipImage && level < std::ssize(ListOfVipImage)) VipImage->Sprite = ListOfVipImage[level];
    if (VipText) {
        VipText->Set(Format("{0}\n<size=70%>{1}</size>", GameUtil::ThousandAndMilionToKM(save.VipPoints),
                            GameUtil::GetVipStringAccordingPoints(save.VipPoints)));
    }

    if (chipsAnim) Pulse(ChipText);
    if (vipAnim) Pulse(VipText);

    if (App::Current().Scenes.ActiveName() != "Menu") return;
    if (const HighlightCard* cards = Get<HighlightCard>()) {
        for (const Ref<Object>& card : cards->TableCards) {
            if (card) card->Get<TableCard>()->IsTableLocked();
        }
    }
}

bool Profile::Behind() const {
    const SaveSystem& save = *SaveSystem::Instance;
    // Before the first refresh `chipsShown` is empty, which differs from every number, so this is
    // true.
    return chipsShown != save.ChipsInGame || vipShown != save.VipPoints;
}

void Profile::SetName() {
    if (PlayerName) PlayerName->SetLiteral(SaveSystem::Instance->PlayerName);
}

void Profile::SetAvatar() {
    const SaveSystem& save = *SaveSystem::Instance;
    if (Avatar) Avatar->Sprite = save.ListOfAvatarImages.at(save.PlayerAvatar);
}

void Profile::ShowGain(int64_t chips) {
    if (!ChipGainParent || !GainLabel) return;
    Object& label = ChipGainParent->AddChild("ChipGain");
    GainLabel(label);
    if (LilPopup* popup = label.Get<LilPopup>()) popup->SetPopup("+" + GameUtil::ThousandAndMilionToKM(chips));
}

void Profile::Pulse(const Ref<Text>& label) {
    if (!label) return;
    const Ref<Object> object = label->Owner();
    // The callback holds its own reference and tests it, as the label may be gone when the punch
    // ends.
    object->PunchScale({0.2f, 0.2f}, 0.4f, {.vibrato = 0, .elasticity = 1}).Then(this, [object] {
        // A pulse that began during another ends where that one had got to.
        if (object && object->Scale != Vec2{1, 1}) object->ScaleTo(1, 0.2f);
    });
}

}  // namespace Game
