#pragma once

#include "game/table/HandValue.h"
#include "game/table/HouseRules.h"

namespace Game {

class Player;
class ResultLabel;
class SeatHand;

enum class dealerState { somethingElse, placeingCards };

/// The life of a round, in order. A seat acts only in Betting and Turns.
enum class RoundPhase { Idle, Betting, Dealing, Turns, DealerPlays, Results };

/// Runs the rounds: who bets, who plays, the dealer's own hand, and the clearing of the table.
class Dealer : public Component {
public:
    using Seats = std::vector<Ref<Player>>;

    Ref<Object> CardsWastePack, CardHolderDealer;
    Ref<Text> CardCountText;
    /// Fades the value's label with its plate.
    Ref<CanvasGroup> CardCountGroup;
    Ref<ResultLabel> BustLabel;
    Ref<Object> DealerBank, PiggyShopBtnImage;
    Ref<Object> BettingPhaseGO, PlayingPhaseGO, InsuranceGO;

    /// In the order dealt: the second is the hole card.
    Cards ListOfDealerCards;
    Seats ListOfPlayersOnTable;
    /// Those that play in this round, from left to right. A seat taken meanwhile waits for the next.
    Seats ListOfPlayersOnTableRound;

    RoundPhase Phase() const { return phase; }
    bool RoundIsPlaying() const { return phase != RoundPhase::Idle; }
    dealerState State() const {
        return phase == RoundPhase::Dealing ? dealerState::placeingCards : dealerState::somethingElse;
    }
    bool ShowsAce() const;
    /// The house rules of the hand in play, or of the last one. They are taken up as the cards are dealt, so that a
    /// change made meanwhile waits for the next deal.
    const HouseRules& Rules() const { return roundRules; }

    // The round: Dealer.cpp

    void OnCreate() override { roundRules = HouseRules::Saved(); }
    void OnStart() override;
    void OnUpdate() override;
    /// Opens the betting for everyone seated.
    void StartRound();
    /// Lets the next seat bet or, when all have, deals.
    void PlayerPressedDeal();
    void PlayerPressedHit(Player& whichPlayer, std::function<void()> CallbackStand = {});
    /// The acting hand is done. Ignored unless it is that seat's turn, so that no hand ends twice.
    void PlayerPressedStand(Player& whichPlayer);
    /// Takes a leaving seat out of play, and passes its turn on if it has one.
    void RemoveSeat(Player& seat);
    /// Every seat shows its balance again, after chips came from outside the round.
    void SetChipsOnEverySeat() const;
    /// A card has joined the dealer's hand.
    void UpdateCardsPoints();

    // What the dealer is seen to do: DealerAnimations.cpp

    void IfInsuranceAvailableShowHideBtn(bool show);
    void GiveMeMoney(const std::vector<int>& listOfIndexOfChips, Player& toWhom, SeatHand& which);
    /// Matches the seat's insurance chip for chip.
    void GiveMeMoneyInsurance(Player& toWhom);

private:
    enum class Panel { None, Betting, Playing };

    void TakeUpHouseRules();
    Routine PlaceCards();
    Routine PlayerTurn();
    Player* SeatAfter(const Player& seat) const;
    /// Opens the turn of `seat`, or the dealer's if there is none.
    void GiveTurnTo(Player* seat);
    void DealerPlay();
    Routine Evaluation(HandValue dealer);
    Routine AllCardsToWastePack();
    Routine NewRound();
    /// Missions and achievements count the round just finished.
    void CountFinishedRound();
    /// A hand played, for each seat of the round; only the human's count.
    void AddToMissionHands(const Player& seat) const;
    void AddToAchievementsHands(const Player& seat) const;
    /// At a single-player table whose three seats all played.
    void AddToMissionsPlayThreeHandsAtOnce() const;
    void AddToAchievementsWinThreeHandsAtOnce() const;
    void AddToAchievementsLoseThreeHandsAtOnce() const;
    size_t SeatsThatWon() const;
    Routine ShowInterstitialAfterTime();

    void ShowPanel(Panel panel);
    Routine TurnDealersCard();
    Routine Bust();
    Routine AnimateInsuranceButton(bool show);
    void MoveCardsToWastePack();

    RoundPhase phase = RoundPhase::Idle;
    HouseRules roundRules;
    RoutineHandle insuranceButtonMotion;
};

}  // namespace Game
