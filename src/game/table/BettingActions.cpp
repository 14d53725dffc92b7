/*
 * Turns button presses during a seat's turn into hits, stands, doubles, splits, surrenders and
 * insurance bets. A press asks SeatThatMayAct for the seat, checks what the move needs in rules,
 * cards or money, and hands a routine to the seat's BeginAction; standing needs no routine.
 * SeatThatMayAct refuses a seat whose action is still under way, so one move finishes before the
 * next begins. Stand, double down and surrender all end in PrivateStandBtn, which gives the turn
 * back to the dealer.
 */
#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/progression/Tutorial.h"
#include "game/shell/SoundManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/DealerShoe.h"
#include "game/table/Player.h"

namespace Game {

Player* Betting::SeatThatMayAct(Lock lock) const {
    Player* seat = PlayerWhichBetting.Get();
    if (!seat || seat->HasLeftTable() || Get<Dealer>()->Phase() != RoundPhase::Turns) return nullptr;
    // Bots pass the animation lock, since it is there for human taps. A running action or a closed
    // hand still stops them.
    const bool locked = WaitForAnimation::Animation && lock == Lock::Respect && !seat->Bot;
    return locked || seat->ActionUnderWay() || !seat->ActingHand().IsOpen() ? nullptr : seat;
}

bool Betting::HouseRuleAllows(bool rule, std::string_view tutorialTerm, std::string_view switchedOffTerm) const {
    const SaveSystem& save = *SaveSystem::Instance;
    // The rule alone is not enough: with RulesBlackjack off the answer is no even if the rule is
    // on, and the player gets the tutorial text in a first game or the rule pack offer later.
    if (save.RulesBlackjack && rule) return true;
    if (save.RulesBlackjack || save.FirstGame) {
        Toast(Translate(save.RulesBlackjack ? switchedOffTerm : tutorialTerm));
    } else {
        Get<SpecialOffersManager>()->GameRulePackButton();
    }
    return false;
}

void Betting::Accept(Player& seat, Routine action) {
    GlowButton(false);
    // Any accepted move uses up the chance to surrender, so SurrenderBtn has to test the flag
    // before it comes here.
    seat.SurrenderAvailable = false;
    seat.ResetCountDownTimer();
    Get<Dealer>()->IfInsuranceAvailableShowHideBtn(false);
    seat.BeginAction(std::move(action));
}

void Betting::HitBtn() {
    Player* seat = SeatThatMayAct();
    if (!seat) return;
    Accept(*seat, Hit(seat, {}));
    Get<Tutorial>()->Report(Tutorial::Moment::Hit);
}

Routine Betting::Hit(Ref<Player> seat, std::function<void()> whenCounted) {
    // The reference stays with the hand that asked for the card, even if whenCounted ends that
    // hand and the turn moves on. With two cards held, the routine waits until the count is no
    // longer two.
    const SeatHand& hand = seat->ActingHand();
    const size_t held = hand.ListOfPlayerCards.size();
    Get<Dealer>()->PlayerPressedHit(*seat, std::move(whenCounted));
    while (hand.ListOfPlayerCards.size() == held) co_await NextFrame;
}

void Betting::StandBtn(bool ignore) {
    if (!SeatThatMayAct(ignore ? Lock::Ignore : Lock::Respect)) return;
    Get<Tutorial>()->Report(Tutorial::Moment::StandOrDouble);
    // The player's next hand opens at once, and must not be stood by the second half of a double tap.
    WaitForAnimation::LockFor(DoubleTapLock);
    PrivateStandBtn();
}

// Asks neither for the animation lock nor for a running action, because double down and surrender
// call it from inside their own action.
void Betting::PrivateStandBtn() {
    Player* seat = PlayerWhichBetting.Get();
    if (!seat || Get<Dealer>()->Phase() != RoundPhase::Turns) return;
    seat->SurrenderAvailable = false;
    // Marked before the dealer is told, since PlayerPressedStand may move the turn to the seat's
    // other hand or to another seat.
    seat->ActingHand().State.Stand = true;
    Get<Dealer>()->PlayerPressedStand(*seat);
}

void Betting::DoubleDownBtn() {
    Player* seat = SeatThatMayAct();
    if (!seat) return;
    const bool rule = Get<Dealer>()->Rules().DoubleAfterSplit;
    if (seat->Split && !HouseRuleAllows(rule, "DoubleAfterSplit.NotAvailableNow", "DoubleDown.SplitOff")) return;
    Get<Tutorial>()->Report(Tutorial::Moment::StandOrDouble);
    GlowButton(false);
    // Doubling needs as much again as already lies on the acting hand: a stake of 100 asks for 100
    // more.
    if (CanAfford(*seat, Worth(seat->ActingHand().ListOfCurrentlyBetChip))) Accept(*seat, DoubleDown(seat));
}

Routine Betting::CopyStake(Ref<Player> seat, bool ontoSplitHand) {
    SeatHand& hand = seat->ActingHand();
    // The stake is read for the mission count and for the list of denominations before the new
    // chips are placed, so both describe the stake as it was.
    seat->Count(MissionCounts{.bet = Worth(hand.ListOfCurrentlyBetChip)});
    seat->PlaceStake(ontoSplitHand ? *seat->SplitHand : hand, Denominations(hand.ListOfCurrentlyBetChip),
                     *seat->PlayerAvatar);
    co_await Seconds(Chip::FlightTime);
}

Routine Betting::DoubleDown(Ref<Player> seat) {
    co_await CopyStake(seat, false);
    // Runs once the drawn card is counted: a doubled hand gets one card and then stands.
    // DoubleDown is set first, while the acting hand is still this one.
    const std::function<void()> finish = [this, seat] {
        seat->ActingHand().State.DoubleDown = true;
        PrivateStandBtn();
        seat->AddDoubleDownToMission();
    };
    co_await Hit(seat, finish);
}

void Betting::Split() {
    Player* seat = SeatThatMayAct();
    if (!seat) return;
    Get<Tutorial>()->Report(Tutorial::Moment::Split);
    GlowButton(false);
    if (seat->Split) return;

    const Cards& cards = seat->MainHand->ListOfPlayerCards;
    // Values are compared, not ranks, so a ten and a king, both worth 10, make a pair.
    if (cards.size() != 2 || cards[0]->ValueOfCard != cards[1]->ValueOfCard) return Toast(Translate("Popup.Split"));
    if (CanAfford(*seat, Worth(seat->MainHand->ListOfCurrentlyBetChip))) Accept(*seat, SplitPair(seat));
}

Routine Betting::SplitPair(Ref<Player> seat) {
    seat->Split = true;
    co_await CopyStake(seat, true);
    SoundManager::Instance->CardMove(1);
    seat->AddSplitToMissionAndAchievements();
    co_await seat->SplitMethod();
}

void Betting::SurrenderBtn() {
    if (!PlayerWhichBetting) return;
    // Asked before the seat is, so that the player learns about the house rule even while the seat
    // may not act.
    if (!HouseRuleAllows(Get<Dealer>()->Rules().Surrender, "Surrender.NotAvailableNow", "Surrender.Off")) return;
    Player* seat = SeatThatMayAct();
    if (!seat) return;
    if (!seat->SurrenderAvailable) return Toast(Translate("Surrender.NotAvailable"));
    Accept(*seat, Surrender(seat));
}

Routine Betting::Surrender(Ref<Player> seat) {
    seat->SurrenderPressed = true;
    seat->AddSurrenderToMission();
    co_await seat->SurrenderHalf();
    seat->MoveCardsToWastePack();
    seat->AddChipsToBalance();
    // Marked as bust so that HasLiveHand in the dealer's code does not count it and the dealer
    // need not draw against it. This must come before the turn is passed on.
    seat->MainHand->State.Bust = true;
    PrivateStandBtn();
}

// The turn timer runs on: insuring decides nothing about the hand.
void Betting::InsuranceBetBtn() {
    Player* seat = SeatThatMayAct();
    // SurrenderAvailable also tells that the seat has made no move yet. Clearing it below
    // therefore rules out a second insurance as well as a surrender.
    if (!seat || !seat->SurrenderAvailable || !Get<Dealer>()->ShowsAce()) return;
    seat->SurrenderAvailable = false;
    // Whole chips only: a stake of 25 is insured for 12.
    const int64_t amount = Worth(seat->MainHand->ListOfCurrentlyBetChip) / 2;
    if (!CanAfford(*seat, amount)) return;
    Get<Tutorial>()->Report(Tutorial::Moment::Insurance);
    Get<Dealer>()->IfInsuranceAvailableShowHideBtn(false);
    seat->BeginAction(Insure(seat, amount));
}

Routine Betting::Insure(Ref<Player> seat, int64_t amount) {
    seat->Count(MissionCounts{.bet = amount});
    seat->Count(AchievementCounts{.insuranceBet = 1});
    seat->PlaceInsurance(amount);
    co_await Seconds(Chip::FlightTime);
}

}  // namespace Game
