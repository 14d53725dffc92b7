/*
 * Carries a seat through its turn, from the count after a card lands to standing, busting or
 * running out of time. UpdateCardsPoints is the hub: it recounts a hand, lets the bust and 21
 * checks set the hand's flags, then starts the clock if the hand is still open and hands control
 * to a bot. Steps begun through DuringTurn are kept in turnSteps, so that EndTurn can stop them
 * together. The clock runs at multiplayer tables only and ends in a stand, a deal or a vacated
 * chair.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Vibration.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Betting.h"
#include "game/table/BotController.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "game/table/Pulse.h"
#include "game/table/Table.h"
#include "game/table/WastePack.h"

namespace Game {
namespace {

/// How far to each side of the seat the two hands lie after a split.
constexpr float SplitOffset = 120;
/// The cards of the hand that waits are drawn this much smaller.
constexpr float WaitingScale = 0.8f;
constexpr float TwentyOnePause = 0.2f;
// Seconds left on the clock when a human player is reminded.
constexpr float ReminderLead = 5;

}  // namespace

void Player::ResetForRound() {
    MainHand->State = SplitHand->State = {};
    MadeDeal = DealtIn = SurrenderPressed = Split = insuranceWon = false;
    SurrenderAvailable = true;
    hand = WinState = 0;
    if (!Table::IsMultiplayer()) WinForInterstitialAd = false;
    BetChipsText->Set(GameUtil::ThousandAndMilionToKM(TotalStake()));
}

std::vector<SeatHand*> Player::Hands() const {
    if (Split) return {MainHand.Get(), SplitHand.Get()};
    return {MainHand.Get()};
}

bool Player::IsActing() const {
    return DealerScript->Get<Betting>()->PlayerWhichBetting == this;
}

RoutineHandle Player::DuringTurn(Routine step) {
    const RoutineHandle started = Start(std::move(step));
    turnSteps.push_back(started);
    return started;
}

void Player::EndTurn() {
    ResetCountDownTimer();
    // The list is emptied before the steps are stopped, so the next turn starts with none of them.
    for (const RoutineHandle step : std::exchange(turnSteps, {})) step.Stop();
}

void Player::UpdateCardsPoints(SeatHand& which) {
    which.Recount(!Split ? 0 : SplitHand == &which ? SplitOffset : -SplitOffset);
    // After a split a hand may hold a single card; it is shown and centred, but nothing is decided
    // until its second card lands.
    if (which.ValueOfCards.CardCount < 2) return;
    CheckIfBust(which);
    CheckIfBlackJack(which);
    if (!IsActing()) return;
    // IsOpen reads the flags the two checks above have just set, so a hand that is bust or at 21
    // starts no clock.
    if (which.IsOpen()) CountDownTimer();
    if (Bot) Get<BotController>()->BotTurn();
}

void Player::CheckIfBust(SeatHand& which) {
    if (!which.ValueOfCards.IsBust()) return;
    which.State.Bust = true;
    which.State.Result = Outcome::Lost;
    Get<Emoji>()->React(Emoji::State::bust);
    which.Label->Show(ResultLabel::Result::Bust, which.ListOfPlayerCards.size());
    // Started outside turnSteps, so that EndTurn cannot stop the settling that follows the flag.
    Start(BustReaction(which));
    if (IsActing()) DuringTurn(StandAfter(ResultLabel::ShowTime));
}

Routine Player::BustReaction(Ref<SeatHand> which) {
    co_await Seconds(ResultLabel::ShowTime);
    which->Highlight(false);
    Settle(*which);
}

// Runs when the card lands and again when the seat's turn begins, since a dealt 21 cannot stand before then.
void Player::CheckIfBlackJack(SeatHand& which) {
    if (which.ValueOfCards.Total != HandValue::Best) return;
    Get<Emoji>()->React(Emoji::State::blackjack);
    if (Bot) Get<BotController>()->QuibbStyleEmoji();
    OthersReact(Emoji::State::otherPlayerBlackjack);

    SaveSystem& save = *SaveSystem::Instance;
    // The exchange yields the old flag, so a second check of the same hand does not raise the
    // counters again.
    const bool isNews = !std::exchange(which.State.MaybeBlackjack, true);
    if (isNews && which.ValueOfCards.IsBlackjack() && !Bot && !save.FirstGame) {
        ++save.BlackJackCountRateUs;
        ++save.BlackjackCounterStarterPack;
        save.Save();
    }
    Pulse(which.CardCountText->Owner(), 1.2f);
    if (IsActing()) DuringTurn(StandAfter(TwentyOnePause));
}

// A bot takes its time, and stands by its own decision.
Routine Player::StandAfter(float seconds) {
    co_await Seconds(seconds);
    Bot ? HighLightPlayer(false) : DealerScript->PlayerPressedStand(*this);
}

// Split must be true before the hands are recounted here, or Hands would leave out the new one.
// The main hand must hold a card to give.
Routine Player::SplitMethod() {
    constexpr float partingTime = 0.4f;
    hand = 1;
    const Ref<Card> moved = MainHand->ListOfPlayerCards.back();
    MainHand->ListOfPlayerCards.pop_back();
    SplitHand->ListOfPlayerCards.push_back(moved);
    moved->Owner().SetParent(SplitHand->Owner());

    WaitForAnimation::LockFor(partingTime);
    MainHand->HighLightFoCards->Owner().Resize({132, 184}, 0.13f);
    MainHand->Owner().LocalMoveX(-SplitOffset, partingTime);
    SplitHand->Owner().LocalMoveX(SplitOffset, partingTime);
    co_await moved->Owner().LocalMoveX(0, partingTime);

    for (SeatHand* each : Hands()) UpdateCardsPoints(*each);
    MainHand->ScaleCards(WaitingScale);
    HighLightPlayerExtension(true);
    // Hands of one card leave UpdateCardsPoints before it reaches the clock, so it is started
    // here. A clock already running is not refilled.
    CountDownTimer();
}

void Player::SplitSecondHand() {
    MainHand->ScaleCards(1);
    SplitHand->ScaleCards(WaitingScale);
    CountDownTimer();
}

void Player::SplitSecondHandEnd() {
    SplitHand->ScaleCards(1);
}

void Player::MoveCardsToWastePack() {
    // Hands depends on Split, so this has to run before ResetForRound clears it, or the second
    // hand's cards would stay behind.
    for (SeatHand* each : Hands()) {
        const Cards cards = each->TakeCards();
        if (cards.empty()) continue;
        WaitForAnimation::LockFor(WastePack::CollectTime + 0.2f);
        DealerScript->Get<WastePack>()->Collect(cards, *DealerScript->CardsWastePack, 0.2f);
    }
}

void Player::CountDownTimer() {
    if (!Table::IsMultiplayer() || timer.IsRunning()) return;
    timer = DuringTurn(RunTimer());
    if (!Bot) TimerReminder = DuringTurn(TimerSoundReminder(GameEconomy::MultiplayerTimer - ReminderLead));
}

void Player::ResetCountDownTimer() {
    timer.Stop();
    TimerReminder.Stop();
    if (Table::IsMultiplayer()) FrameImgHighLight->FillTo(1, 0.2f);
}

Routine Player::RunTimer() {
    FrameImgHighLight->FillAmount = 1;
    FrameImgHighLight->FillTo(0, GameEconomy::MultiplayerTimer).Ease(Linear);
    co_await Seconds(GameEconomy::MultiplayerTimer);

    // Chips still being put back would make the stake look too small, so the verdict waits for
    // them.
    Betting& betting = *DealerScript->Get<Betting>();
    while (betting.IsRebetting()) co_await NextFrame;
    // Time is up: a seat already dealt in by its own choice stands, one staking less than the
    // minimum leaves its chair, and one staking the minimum or more is dealt in.
    if (MadeDeal) {
        betting.PrivateStandBtn();
    } else if (Worth(MainHand->ListOfCurrentlyBetChip) < GameUtil::GetMinBetAtTable(SaveSystem::Instance->Table)) {
        LeaveChairBtn();
    } else {
        betting.DaelBtn(true);
    }
}

Routine Player::TimerSoundReminder(float time) {
    co_await Seconds(time);
    SoundManager::Instance->GameplayReminder();
    Vibrate();
}

}  // namespace Game
