/*
 * Sets a seat up, shows its name, balance and VIP badge, lights it for its turn and takes it off
 * the table. Human seats read these from the save, while a bot uses its own fields and its
 * BotController. Leaving runs in a fixed order: the seat is marked as leaving, the dealer removes
 * it, its chips are cashed out and its cards go, and only then does the fade start that ends in
 * its destruction.
 */
#include "game/table/Player.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/BotController.h"
#include "game/table/Dealer.h"
#include "game/table/NameGeneratorForBot.h"
#include "game/table/Pulse.h"
#include "game/table/Table.h"

namespace Game {

void Player::OnStart() {
    // A bot's seat is not set up here. SetUpPlayer reads its points and the Bot of its
    // BotController, so both must be in place before it is called.
    if (Bot) return;
    PlayerVipPoints = SaveSystem::Instance->VipPoints;
    SetUpPlayer();
}

void Player::SetUpPlayer() {
    LeaveBtn->Owner().SetActive(FreeChair || (!Bot && Table::IsMultiplayer()));
    ChipBalanceGO->SetActive(!FreeChair);
    // Without a name plate, the avatar and the leave button close ranks under the bet spot.
    if (FreeChair) PlayerAvatar->AnchoredPosition += {60, -10};
    LeaveBtn->Owner().AnchoredPosition = PlayerAvatar->AnchoredPosition + Vec2{FreeChair ? 120.f : 350.f, 0};
    Start(ShowBetArea());
    SetName();
    SetChips();
    SetVipImage();
    SetAvatar();
}

Routine Player::ShowBetArea() {
    Get<CanvasGroup>()->Fade(1, 0.2f);
    co_await BetChipHolderParent->Owner().ScaleXTo(1, 0.2f);
    // The player may leave while the bet spot unfolds. Going on would fade parts in while Depart
    // folds them away.
    if (playerLeaving) co_return;
    BetChipHolderParent->Fade(1, 0.4f);
    LeaveBtn->Get<CanvasGroup>()->Fade(1, 0.2f);
    co_await BetChipHolderParent->Owner().ScaleYTo(1, 0.2f);
    if (!playerLeaving) BetChipsText->Fade(1, 0.2f);
}

void Player::SetName() {
    PlayerNameText->SetLiteral(Bot ? NameGeneratorForBot::GetName() : SaveSystem::Instance->PlayerName);
}

void Player::SetAvatar() {
    const SaveSystem& save = *SaveSystem::Instance;
    ActualAvatar->Sprite = Bot ? Get<BotController>()->Bot->Avatar : save.ListOfAvatarImages.at(save.PlayerAvatar);
}

void Player::SetChips() {
    if (!Bot) {
        // Each seat of the human shows the one saved balance, so PlayerChips is only a copy here
        // and has to be refreshed before the text is set.
        PlayerChips = SaveSystem::Instance->ChipsInGame;
        if (Profile* header = DealerScript->Get<Profile>()) header->SetChipsAndVip(false, false);
    }
    ChipsAtTableText->Set(GameUtil::ThousandAndMilionToKM(PlayerChips));
    Pulse(ChipsAtTableText->Owner(), 1.1f);
}

void Player::SetVipImage() {
    VipImage->Owner().SetActive(!FreeChair);
    const int level = GameUtil::GetIndexOfVipFromVipPoints(Bot ? PlayerVipPoints : SaveSystem::Instance->VipPoints);
    VipImage->Sprite = ListOfVipImage.at(level);
}

void Player::HighLightPlayer(bool highlight) {
    FrameImgHighLight->Fade(highlight ? 1 : 0, 0.13f);
    chipInBalanceHighlighted->Owner().SetActive(highlight);
    ChipsAtTableText->Tint = highlight ? LitBalance : IdleBalance;
    PlayerNameText->Style.font = highlight ? HighlightedFontPlayersName : NormalFontPlayersName;
    BetChipsText->Style.font = highlight ? HighlightedFontPlayersChips : NormalFontPlayersChips;
    HighLightPlayerExtension(highlight);
    if (!highlight) ResetCountDownTimer();
    if (highlight && !Bot) SoundManager::Instance->GameplayYourTurn();
}

void Player::HighLightPlayerExtension(bool highlight) {
    for (SeatHand* each : Hands()) {
        // After a split the acting hand lights up and the other goes dark in the same pass. A hand
        // without cards is left as it is.
        if (!each->ListOfPlayerCards.empty()) each->Highlight(highlight && each == &ActingHand());
    }
}

void Player::OthersReact(Emoji::State state) {
    for (const Ref<Player>& seat : DealerScript->ListOfPlayersOnTableRound) {
        if (seat != this) seat->Get<Emoji>()->React(state);
    }
}

void Player::LeaveChairBtn() {
    // A second press must stop here too, or the seat would be removed and cashed out twice.
    if (playerLeaving || DealerScript->State() == dealerState::placeingCards || ActionUnderWay()) return;
    playerLeaving = true;
    if (IsActing()) HighLightPlayer(false);
    DealerScript->RemoveSeat(*this);
    CashOut();
    MoveCardsToWastePack();
    Start(Depart());
}

// Longer than any flight of the seat's chips, so that all have landed before it goes.
Routine Player::Depart() {
    Get<CanvasGroup>()->BlocksTouches = false;
    co_await BetChipsText->Fade(0, 0.4f);
    // Not awaited: this fade runs beside the two folds of 0.4 s below. With the 0.4 s before it,
    // the seat goes after about 1.2 s.
    Get<CanvasGroup>()->Fade(0, 0.8f);
    co_await BetChipHolderParent->Owner().ScaleYTo(0.3f, 0.4f);
    co_await BetChipHolderParent->Owner().ScaleXTo(0, 0.4f);
    Owner().Destroy();
    DealerScript->Get<Table>()->Vacate(IndexOfPosOnTable);
}

}  // namespace Game
