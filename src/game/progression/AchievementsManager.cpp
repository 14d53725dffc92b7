#include "game/progression/AchievementsManager.h"

#include "game/state/SaveSystem.h"

namespace Game {

void AchievementsManager::AddToAchievements(const AchievementCounts& counts) {
    SaveSystem& save = *SaveSystem::Instance;
    save.A_HandsPlayed += counts.playedHands;
    save.A_BlackjackHearths += counts.blackjackHearth;
    save.A_BlackjackClubs += counts.blackjackClubs;
    save.A_BlackjackDiamonds += counts.blackjackDiamonds;
    save.A_BlackjackSpades += counts.blackjackSpades;
    save.A_Blackjack += counts.blackjackXtimes;
    save.A_WinSimultaneously += counts.winSimultaneously;
    save.A_SplitCards += counts.splitCards;
    save.A_WinAfterDouble += counts.winAfterDouble;
    save.A_LoseAfterDouble += counts.loseAfterDouble;
    save.A_InsuranceBet += counts.insuranceBet;
    save.A_WinHandsInRow_19_20_21 += counts.winHandsInRow19_20_21;
    save.A_WinAtAllTable += counts.winAtAllTable;
    save.A_BreakPiggy += counts.breakPiggy;
    save.A_BuyIaps += counts.buyIaps;
    save.A_LoseSimultaneously += counts.loseSimultaneously;
    save.A_LoseWhileHave21 += counts.loseWhileHave21;
    save.A_ObtainAchievements += counts.obtainAchievements;
    save.A_PlayHandInRow += counts.handInRow;
    save.A_TotalTimeInHour += counts.totalTimeInHour;
    save.A_CompleteTutorialMissions += counts.completeTutorialMission;
    save.A_CompleteMissions += counts.completeMission;
    save.A_AdsWatch += counts.adsWatched;
    save.A_BronzeLucky += counts.bronzeLucky;
    save.A_SilverLucky += counts.silverLucky;
    save.A_GoldLucky += counts.goldLucky;
    save.A_RealEstate += counts.ownRealEstate;
    save.A_RealEstateFullUpgrade += counts.fullUpgradeRealEstate;
    save.Save();
}

}  // namespace Game
