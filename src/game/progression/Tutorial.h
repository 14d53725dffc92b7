#pragma once

#include "game/Prelude.h"

namespace Game {

/// The six guided games of a new player. The table reports to it. Its steps show nothing yet; those that end a game
/// move the counters on, and the last ends the tutorial.
class Tutorial : public Component {
public:
    enum class Moment {
        ChipPlaced,
        Deal,
        AllBetsPlaced,
        CardsPlaced,
        Hit,
        StandOrDouble,
        Split,
        Insurance,
        GameEnded,
        ChairTaken,
        MissionClaimed
    };

    /// The game being played, from 0.
    int GameCounter = 0;
    /// The scripted cards dealt in this game.
    int CardCount = 0, DealerCardCount = 0;
    /// The seats that have bet in the two-seat game.
    int PlayerCounter = 0;

    /// Runs the step that waits for this moment of the present game. Outside the tutorial it does nothing.
    void Report(Moment moment);
    /// The player has taken the wallet's free chips.
    void WalletClicked() {}

private:
    template <int Step>
    void ReportStep();
    void TwoSeatsDeal();
    /// The next game's scripted cards are dealt from the start.
    void EndGame();

    void FirstBetPlaced() {}
    void FirstGame() {}
    void FirstGameCardPlaced() {}
    void FirstGameHitPressed() {}
    void FirstGameEnded() { EndGame(); }
    void SecondBetPlaced() {}
    void SecondGame() {}
    void SecondGameEnded() { EndGame(); }
    void ThirdBetPlaced() {}
    void HighLightInsurance() {}
    void InsuranceGameHideArrow() {}
    void InsuranceGameEnded() { EndGame(); }
    void RateUsBetPlaced() {}
    void RateUsFGameEnded() { EndGame(); }
    void FourthBetPlaced() {}
    void SplitHighlight() {}
    void SplitGameHideArrow() {}
    void SplitGameEnd() { EndGame(); }
    void PlayerSatAtFreeChair() {}
    void TwoSeatsGameFirstBetPlaced() {}
    void TwoSeatsGameSecondSeatStart() {}
    void TwoSeatsPlayingPhase() {}
    void TwoSeatsGameEnded();
};

}  // namespace Game
