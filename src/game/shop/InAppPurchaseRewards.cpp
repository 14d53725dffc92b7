#include "game/shop/InAppPurchaseRewards.h"

#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"

namespace Game {

void InAppPurchaseRewards::RewardRules() {
    Log::Info("rules kupene");
    SaveSystem::Instance->RulesBlackjack = true;
    SaveSystem::Instance->Save();
    ResetVipDate();
}

// What the other products grant comes with the shop and the offers that sell them; until then each runs only the
// ending that every reward shares.
void InAppPurchaseRewards::RewardChip1() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip2() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip3() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip4() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip5() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip6() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip7() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardChip8() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade1() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade2() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade3() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade4() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade5() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade6() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade7() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipUpgrade8() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardNoAds() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardPiggy() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardLuckyWheel() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardLuckyWheelBundle() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardStarterPack() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardGolden() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardMission1() {
    PayOutMission();
}
void InAppPurchaseRewards::RewardMission2() {
    PayOutMission();
}
void InAppPurchaseRewards::RewardMission3() {
    PayOutMission();
}
void InAppPurchaseRewards::RewardAccessPack() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipBundleSmall() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipBundleMedium() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardVipBundleLarge() {
    ResetVipDate();
}
void InAppPurchaseRewards::RewardLeaveTableOffer() {
    ResetVipDate();
}

// The three mission products are sold only from the table's mission strip, whatever its stakes.
void InAppPurchaseRewards::PayOutMission() {
    const Object* manager = GameUtil::GetSceneManager();
    if (auto* missions = manager ? manager->Get<Missions>() : nullptr) missions->PayOut(Missions::BoughtClaim);
    ResetVipDate();
}

void InAppPurchaseRewards::ResetVipDate() {
    if (WorldTime::Instance) WorldTime::Instance->GetVipResetDate(true);
    ++SaveSystem::Instance->Payer;
    SaveSystem::Instance->Save();
    const Object* manager = GameUtil::GetSceneManager();
    if (auto* achievements = manager ? manager->Get<AchievementsManager>() : nullptr) {
        achievements->AddToAchievements({.buyIaps = 1});
    }
}

}  // namespace Game
