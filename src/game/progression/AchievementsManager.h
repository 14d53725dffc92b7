#pragma once

#include "game/Prelude.h"

namespace Game {

/// Steps to add to the achievement counters.
struct AchievementCounts {
    int playedHands = 0;
    int blackjackHearth = 0;
    int blackjackClubs = 0;
    int blackjackDiamonds = 0;
    int blackjackSpades = 0;
    int blackjackXtimes = 0;
    int winSimultaneously = 0;
    int splitCards = 0;
    int winAfterDouble = 0;
    int loseAfterDouble = 0;
    int insuranceBet = 0;
    int winHandsInRow19_20_21 = 0;
    int winAtAllTable = 0;
    int breakPiggy = 0;
    int buyIaps = 0;
    int loseSimultaneously = 0;
    int loseWhileHave21 = 0;
    int obtainAchievements = 0;
    int handInRow = 0;
    int totalTimeInHour = 0;
    int completeTutorialMission = 0;
    int completeMission = 0;
    int adsWatched = 0;
    int bronzeLucky = 0;
    int silverLucky = 0;
    int goldLucky = 0;
    int ownRealEstate = 0;
    int fullUpgradeRealEstate = 0;
};

class AchievementsManager : public Component {
public:
    void AddToAchievements(const AchievementCounts& counts);
    /// There is no achievements screen yet.
    void OpenAchievementsButton() {}
};

}  // namespace Game
