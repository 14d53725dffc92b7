#pragma once

#include "game/Prelude.h"

namespace Game {

/// The six guided games of a new player. The table reports to it; its steps show nothing yet.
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
        ChairTaken
    };

    /// The game being played, from 0.
    int GameCounter = 0;
    /// The scripted cards dealt in this game.
    int CardCount = 0, DealerCardCount = 0;
    /// The seats that have bet in the two-seat game.
    int PlayerCounter = 0;

    /// Runs the step that waits for this moment of the present game. Outside the tutorial it does nothing.
    void Report(Moment moment);

private:
    template <int Step>
    void ReportStep();
    void TwoSeatsDeal();

    void FirstBetPlaced() {}
    void FirstGame() {}
    void FirstGameCardPlaced() {}
    void FirstGameHitPressed() {}
    void FirstGameEnded() {}
    void SecondBetPlaced() {}
    void SecondGame() {}
    void SecondGameEnded() {}
    void ThirdBetPlaced() {}
    void HighLightInsurance() {}
    void InsuranceGameHideArrow() {}
    void InsuranceGameEnded() {}
    void RateUsBetPlaced() {}
    void RateUsFGameEnded() {}
    void FourthBetPlaced() {}
    void SplitHighlight() {}
    void SplitGameHideArrow() {}
    void SplitGameEnd() {}
    void PlayerSatAtFreeChair() {}
    void TwoSeatsGameFirstBetPlaced() {}
    void TwoSeatsGameSecondSeatStart() {}
    void TwoSeatsPlayingPhase() {}
    void TwoSeatsGameEnded() {}
};

}  // namespace Game
