/*
 * Drives a round from the bets through the deal, the turns and the dealer's draw to the results,
 * and then starts the next one. Control moves in two ways: routines run the timed stretches, while
 * calls from the seats, PlayerPressedDeal and PlayerPressedStand, move the turn along. The phase
 * decides which calls count, so it has to change at the right step. ListOfPlayersOnTableRound is
 * fixed when betting opens and loses seats only when they leave; its order from left to right
 * decides who comes next.
 */
#include "game/table/Dealer.h"

#include "engine/text/Text.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/progression/Tutorial.h"
#include "game/services/Analytics.h"
#include "game/shell/PopupController.h"
#include "game/shell/RateUsManager.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Betting.h"
#include "game/table/BotController.h"
#include "game/table/DealerShoe.h"
#include "game/table/Player.h"
#include "game/table/Table.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

constexpr float BetweenCards = 0.5f, ResultsStay = 2, BetweenRounds = 1.5f;
constexpr int StandsOn = 17;

// A soft total counts an ace as 11. An ace and a six make a soft 17, which draws unless the house
// stands on it; a ten and a seven make a hard 17 and stand.
bool MustDraw(HandValue dealer, const HouseRules& rules) {
    const bool hitsSoft17 = !rules.DealerStandsOnSoft17;
    return dealer.Total < StandsOn || (dealer.Total == StandsOn && dealer.Soft && hitsSoft17);
}

// A seat that surrendered counts as bust here too, because Surrender marks its main hand so.
bool HasLiveHand(const Ref<Player>& seat) {
    return std::ranges::any_of(seat->Hands(), [](const SeatHand* each) { return !each->State.Bust; });
}

}  // namespace

bool Dealer::ShowsAce() const {
    return !ListOfDealerCards.empty() && ListOfDealerCards.front()->ValueOfCard == CardScriptable::Ace;
}

void Dealer::OnStart() {
    WaitForAnimation::EndOfAnim();
}

void Dealer::OnUpdate() {
    Get<Table>()->StartGameIfaloneOnTable();
}

void Dealer::StartRound() {
    ListOfPlayersOnTableRound = ListOfPlayersOnTable;
    // PlayerPressedDeal and SeatAfter both take the first match in the list, so the turn goes from
    // left to right only while it is sorted.
    std::ranges::sort(ListOfPlayersOnTableRound, {}, [](const Ref<Player>& seat) { return seat->IndexOfPosOnTable; });
    for (const Ref<Player>& seat : ListOfPlayersOnTableRound) seat->ResetForRound();
    phase = RoundPhase::Betting;
    PlayerPressedDeal();
}

// Comes back after each bet and looks for the first seat without MadeDeal. When none is left, the
// betting is over and the cards are dealt.
void Dealer::PlayerPressedDeal() {
    Betting& betting = *Get<Betting>();
    const auto next =
        std::ranges::find(ListOfPlayersOnTableRound, false, [](const Ref<Player>& seat) { return seat->MadeDeal; });
    if (next != ListOfPlayersOnTableRound.end()) {
        Player& seat = **next;
        betting.SetPlayerWichBetting(&seat);
        ShowPanel(seat.Bot ? Panel::None : Panel::Betting);
        seat.HighLightPlayer(true);
        seat.CountDownTimer();
        if (seat.Bot) return seat.Get<BotController>()->BotSetBet();
        seat.DuringTurn(betting.AutoRepeat());
        return;
    }

    betting.SetPlayerWichBetting(nullptr);
    if (Table::IsMultiplayer()) ShowPanel(Panel::None);
    // Happens when the last seat leaves during the betting, or when a round starts with nobody
    // seated.
    if (ListOfPlayersOnTableRound.empty()) {
        phase = RoundPhase::Idle;
        return;
    }
    Get<Tutorial>()->Report(Tutorial::Moment::AllBetsPlaced);
    Start(PlaceCards());
}

void Dealer::TakeUpHouseRules() {
    roundRules = HouseRules::Saved();
    DealerShoe& shoe = *Get<DealerShoe>();
    // Other decks or another reshuffle point than the rules now ask for need a fresh shoe.
    if (!shoe.FilledUnder(roundRules)) shoe.NewPackOfCards();
    Get<Table>()->PrintRules(roundRules);
}

Routine Dealer::PlaceCards() {
    phase = RoundPhase::Dealing;
    TakeUpHouseRules();
    // Each pass gives every seat one card and then the dealer one. Three seats make eight cards,
    // at half a second each four seconds.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Ref<Player>& seat : ListOfPlayersOnTableRound) {
            Get<DealerShoe>()->GiveCard(seat->Owner(), false);
            co_await Seconds(BetweenCards);
        }
        Get<DealerShoe>()->GiveCard(Owner(), true);
        co_await Seconds(BetweenCards);
    }
    co_await PlayerTurn();
}

Routine Dealer::PlayerTurn() {
    Player& first = *ListOfPlayersOnTableRound.front();
    for (const Ref<Player>& seat : ListOfPlayersOnTableRound) {
        if (seat != &first) seat->HighLightPlayerExtension(false);
    }
    Get<Tutorial>()->Report(Tutorial::Moment::CardsPlaced);
    ShowPanel(Panel::None);
    // A bot needs no panel, but no turn may pass before the hole card has landed.
    co_await Seconds(first.Bot ? DealerShoe::FlightTime - BetweenCards : 0.4f);
    // Set after the wait: until the phase is Turns, SeatThatMayAct turns every press away.
    phase = RoundPhase::Turns;
    GiveTurnTo(&first);
}

Player* Dealer::SeatAfter(const Player& seat) const {
    for (const Ref<Player>& other : ListOfPlayersOnTableRound) {
        // Compares positions at the table rather than places in the list, so it also works for a
        // seat that RemoveSeat has just erased.
        if (other->IndexOfPosOnTable > seat.IndexOfPosOnTable) return other.Get();
    }
    return nullptr;
}

void Dealer::GiveTurnTo(Player* seat) {
    Get<Betting>()->SetPlayerWichBetting(seat);
    const bool human = seat && !seat->Bot;
    ShowPanel(human ? Panel::Playing : Panel::None);
    IfInsuranceAvailableShowHideBtn(human && seat->MainHand->IsOpen());
    // No seat left means that the dealer plays. Turning the hole card comes first.
    if (!seat) {
        phase = RoundPhase::DealerPlays;
        Start(TurnDealersCard());
        return;
    }
    seat->HighLightPlayer(true);
    seat->CountDownTimer();
    seat->CheckIfBlackJack(*seat->MainHand);
    if (seat->Bot) seat->Get<BotController>()->BotTurn();
}

void Dealer::PlayerPressedHit(Player& whichPlayer, std::function<void()> CallbackStand) {
    Get<DealerShoe>()->GiveCard(whichPlayer.Owner(), false, std::move(CallbackStand));
}

void Dealer::PlayerPressedStand(Player& whichPlayer) {
    if (phase != RoundPhase::Turns || !whichPlayer.IsActing()) return;
    // The count of hands runs down. After a split it goes from 1 to 0 and the seat plays its other
    // hand; from 0 it goes to -1 and the seat is done.
    if (--whichPlayer.hand == 0) {
        Get<Betting>()->SetPlayerWichBetting(&whichPlayer);
        whichPlayer.HighLightPlayer(true);
        whichPlayer.SplitSecondHand();
        return;
    }
    if (whichPlayer.Split) whichPlayer.SplitSecondHandEnd();
    whichPlayer.HighLightPlayer(false);
    GiveTurnTo(SeatAfter(whichPlayer));
}

void Dealer::RemoveSeat(Player& seat) {
    std::erase(ListOfPlayersOnTable, &seat);
    // Erased before the turn is passed on, or PlayerPressedDeal could find the leaving seat again
    // and wait for its bet.
    std::erase(ListOfPlayersOnTableRound, &seat);
    // A seat that leaves outside its turn must not disturb the one that is playing.
    if (!seat.IsActing()) return;
    phase == RoundPhase::Betting ? PlayerPressedDeal() : GiveTurnTo(SeatAfter(seat));
}

void Dealer::SetChipsOnEverySeat() const {
    for (const Ref<Player>& seat : ListOfPlayersOnTable) {
        if (seat) seat->SetChips();
    }
}

void Dealer::UpdateCardsPoints() {
    const HandValue value = HandValue::Of(ListOfDealerCards);
    CardCountText->Set(value.Label());
    // Shifts the holder left as the hand grows, to keep it centred: two cards put it at -13, three
    // at -26.
    if (value.CardCount > 1) CardHolderDealer->LocalMoveX(13 - 13 * static_cast<float>(value.CardCount), 0.2f);
    // The first two cards belong to the deal. From the third on, each card that arrives asks
    // whether another is needed.
    if (value.CardCount > 2) DealerPlay();
}

void Dealer::DealerPlay() {
    const HandValue value = HandValue::Of(ListOfDealerCards);
    // Draws one card at a time; the next decision comes through UpdateCardsPoints when that card
    // has joined the hand. If every hand at the table is bust, the dealer stops at any total, even
    // 12.
    if (MustDraw(value, roundRules) && std::ranges::any_of(ListOfPlayersOnTableRound, HasLiveHand)) {
        Get<DealerShoe>()->GiveCard(Owner(), true);
    } else {
        Start(Evaluation(value));
    }
}

Routine Dealer::Evaluation(HandValue dealer) {
    phase = RoundPhase::Results;
    CardCountText->Set(Format("{0}", dealer.Total));
    // All seats are decided before the first wait, and their results are shown after the dealer's
    // bust animation, if there is one.
    for (const Ref<Player>& seat : ListOfPlayersOnTableRound) seat->Decide(dealer);
    if (dealer.IsBust()) co_await Bust();
    for (const Ref<Player>& seat : ListOfPlayersOnTableRound) seat->ShowResults(dealer);
    co_await AllCardsToWastePack();
}

Routine Dealer::AllCardsToWastePack() {
    co_await Seconds(ResultsStay);
    for (const Ref<Player>& seat : ListOfPlayersOnTableRound) {
        seat->MoveCardsToWastePack();
        seat->AddChipsToBalance();
    }
    MoveCardsToWastePack();
    Start(NewRound());
}

// Whatever looks at the finished round must come before StartRound, which replaces the list of
// seats and resets each of them.
Routine Dealer::NewRound() {
    co_await Seconds(BetweenRounds);
    Start(ShowInterstitialAfterTime());
    CountFinishedRound();
    // The shoe is renewed between rounds, so no hand sees its cards change over to a new pack.
    if (Get<DealerShoe>()->NeedsReshuffle()) Get<DealerShoe>()->NewPackOfCards();
    // Only the player's own rounds count towards the rating prompt, and a round that bots play alone saves nothing.
    const bool played =
        std::ranges::any_of(ListOfPlayersOnTableRound, [](const Ref<Player>& seat) { return !seat->Bot; });

    StartRound();
    if (Table::IsMultiplayer()) Start(Get<Table>()->MaySpawnNewBotAfterTime());
    if (played) {
        ++SaveSystem::Instance->HandsCountRateUs;
        SaveSystem::Instance->Save();
    }
    Get<RateUsManager>()->ShowPopup();
    Get<Tutorial>()->Report(Tutorial::Moment::GameEnded);
}

void Dealer::CountFinishedRound() {
    for (const Ref<Player>& seat : ListOfPlayersOnTableRound) {
        if (!seat->Bot) Analytics::TrackHandsCountAdjust(1);
        AddToMissionHands(*seat);
        AddToAchievementsHands(*seat);
    }
    // The counts for three hands at once need a single-player table with every seat in the round.
    if (Table::IsMultiplayer() || ListOfPlayersOnTableRound.size() != Table::SeatCount) return;
    AddToMissionsPlayThreeHandsAtOnce();
    AddToAchievementsWinThreeHandsAtOnce();
    AddToAchievementsLoseThreeHandsAtOnce();
}

void Dealer::AddToMissionHands(const Player& seat) const {
    seat.Count(MissionCounts{.handsCount = 1});
}

void Dealer::AddToAchievementsHands(const Player& seat) const {
    seat.Count(AchievementCounts{.playedHands = 1, .handInRow = 1});
}

void Dealer::AddToMissionsPlayThreeHandsAtOnce() const {
    Get<Missions>()->MissionCounterPlusOne({.playThreehandAtOnce = 1});
}

size_t Dealer::SeatsThatWon() const {
    return std::ranges::count(ListOfPlayersOnTableRound, 1, [](const Ref<Player>& seat) { return seat->WinState; });
}

void Dealer::AddToAchievementsWinThreeHandsAtOnce() const {
    if (SeatsThatWon() == Table::SeatCount) Get<AchievementsManager>()->AddToAchievements({.winSimultaneously = 1});
}

void Dealer::AddToAchievementsLoseThreeHandsAtOnce() const {
    if (SeatsThatWon() == 0) Get<AchievementsManager>()->AddToAchievements({.loseSimultaneously = 1});
}

Routine Dealer::ShowInterstitialAfterTime() {
    // The wins are read before the first wait, because the next round resets the seats.
    const bool won = std::ranges::any_of(ListOfPlayersOnTableRound,
                                         [](const Ref<Player>& seat) { return seat->WinForInterstitialAd; });
    if (!won || Table::IsMultiplayer()) co_return;
    co_await NextFrame;
    if (!Zelmor::Sdk::ZelmManager::I) co_return;
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowInterstitial("Gameplay", [self = Ref(*this)] {
        // The dealer may be gone by the time the advertisement closes.
        if (!self) return;
        self->Get<PopupController>()->InterstitialPopup();
        self->Get<AchievementsManager>()->AddToAchievements({.adsWatched = 1});
    });
}

}  // namespace Game
