#include "game/progression/Tutorial.h"

#include "game/services/Analytics.h"
#include "game/state/SaveSystem.h"

namespace Game {

template <int Step>
void Tutorial::ReportStep() {
    Analytics::Tutorial(Step);
}

void Tutorial::TwoSeatsDeal() {
    if (PlayerCounter > 1) return;
    if (PlayerCounter == 0) TwoSeatsGameSecondSeatStart();
    Analytics::Tutorial(12 + PlayerCounter++);
}

void Tutorial::EndGame() {
    ++GameCounter;
    CardCount = DealerCardCount = 0;
}

// It may have been played from one seat or from two.
void Tutorial::TwoSeatsGameEnded() {
    EndGame();
    PlayerCounter = 0;
    SaveSystem& save = *SaveSystem::Instance;
    save.FirstGame = false;
    save.AutoRepeatBet = save.PopupAtStartShowed = true;
    save.Save();
    Analytics::Tutorial(-2);
}

void Tutorial::Report(Moment moment) {
    struct Cue {
        int game;
        Moment moment;
        void (Tutorial::*step)();
    };
    using enum Moment;
    static constexpr Cue script[] = {
        {0, ChipPlaced, &Tutorial::FirstBetPlaced},
        {0, Deal, &Tutorial::FirstGame},
        {0, CardsPlaced, &Tutorial::FirstGameCardPlaced},
        {0, Hit, &Tutorial::FirstGameHitPressed},
        {0, GameEnded, &Tutorial::FirstGameEnded},

        {1, ChipPlaced, &Tutorial::SecondBetPlaced},
        {1, Deal, &Tutorial::SecondGame},
        {1, GameEnded, &Tutorial::SecondGameEnded},

        {2, MissionClaimed, &Tutorial::ReportStep<6>},
        {2, ChipPlaced, &Tutorial::ThirdBetPlaced},
        {2, Deal, &Tutorial::ReportStep<7>},
        {2, CardsPlaced, &Tutorial::HighLightInsurance},
        {2, Hit, &Tutorial::InsuranceGameHideArrow},
        {2, StandOrDouble, &Tutorial::InsuranceGameHideArrow},
        {2, Insurance, &Tutorial::InsuranceGameHideArrow},
        {2, GameEnded, &Tutorial::InsuranceGameEnded},

        {3, ChipPlaced, &Tutorial::RateUsBetPlaced},
        {3, Deal, &Tutorial::ReportStep<9>},
        {3, GameEnded, &Tutorial::RateUsFGameEnded},

        {4, ChipPlaced, &Tutorial::FourthBetPlaced},
        {4, Deal, &Tutorial::ReportStep<10>},
        {4, CardsPlaced, &Tutorial::SplitHighlight},
        {4, Hit, &Tutorial::SplitGameHideArrow},
        {4, StandOrDouble, &Tutorial::SplitGameHideArrow},
        {4, Split, &Tutorial::SplitGameHideArrow},
        {4, GameEnded, &Tutorial::SplitGameEnd},

        {5, ChairTaken, &Tutorial::PlayerSatAtFreeChair},
        {5, ChipPlaced, &Tutorial::TwoSeatsGameFirstBetPlaced},
        {5, Deal, &Tutorial::TwoSeatsDeal},
        {5, AllBetsPlaced, &Tutorial::TwoSeatsPlayingPhase},
        {5, GameEnded, &Tutorial::TwoSeatsGameEnded},
    };

    if (!SaveSystem::Instance->FirstGame) return;
    for (const Cue& cue : script) {
        if (cue.game == GameCounter && cue.moment == moment) return (this->*cue.step)();
    }
}

}  // namespace Game
