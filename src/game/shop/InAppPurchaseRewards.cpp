/*
 * Applies what a bought product gives the player to the saved game. Chip packs go through ChipPack
 * to Grant, VIP upgrades through VipUpgrade, and the remaining products change their own saved
 * fields or hand the work to a manager on the active scene. All of these paths end in
 * ResetVipDate, which writes the save itself, so a reward needs to reach it exactly once. The VIP
 * points tie the rewards together: they set the chip bonus, and several products raise them.
 */
#include "game/shop/InAppPurchaseRewards.h"

#include "game/progression/AchievementsManager.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/progression/Missions.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"

namespace Game {
namespace {

SaveSystem& Saved() {
    return *SaveSystem::Instance;
}

/// The component of the active scene's manager, or null.
template <class Kind>
Kind* OnSceneManager() {
    // Null stands for two cases, no scene manager and a manager without the component, so callers
    // test the result and skip that step.
    const Object* manager = GameUtil::GetSceneManager();
    return manager ? manager->Get<Kind>() : nullptr;
}

/// The starter and golden packs lift a player below Gold to Gold, and leave anyone above alone.
void RaiseToGold() {
    // Taking the larger value is what protects higher levels: plain assignment would pull a
    // Diamond player down to Gold.
    Saved().VipPoints = std::max(Saved().VipPoints, GameEconomy::VipPointsGold);
}

}  // namespace

// The division comes first and drops what is left below a hundred: with a list entry of 20, 1,050
// chips give 20 * 10 = 200, and fewer than 100 chips give 0. The list needs an entry for each
// level that GetIndexOfVipFromVipPoints can return.
int64_t InAppPurchaseRewards::GetChipsBonus(int64_t BonusFromThisValue) {
    const int level = GameUtil::GetIndexOfVipFromVipPoints(Saved().VipPoints);
    return GameEconomy::ListOfBonusChipOnPurchase[level] * (BonusFromThisValue / 100);
}

// With a list entry of 10, a pack of 1,000 chips grants 1,000 + 10 * 10 = 1,100. The log line is
// written here, so Grant gets null and writes none.
void InAppPurchaseRewards::ChipPack(int pack, int64_t chips, int64_t vip) {
    Log::Info("chips {} kupene", pack);
    // The points that this purchase brings count towards the next one's bonus, not its own.
    Grant(nullptr, chips + GetChipsBonus(chips), vip);
}

void InAppPurchaseRewards::VipUpgrade(int upgrade, int64_t target) {
    Log::Info("vip upgrade {}", upgrade);
    // With a target of 500, a player on 200 points goes to 500 and one on 700 stays at 700.
    Saved().VipPoints = std::max(Saved().VipPoints, target);
    Saved().Save();
    ResetVipDate();
}

// Points are added here, while VipUpgrade lifts them to a level. A null `logLine` means that the
// caller has already logged.
void InAppPurchaseRewards::Grant(const char* logLine, int64_t chips, int64_t vip) {
    if (logLine) Log::Info("{}", logLine);
    Saved().ChipsInGame += chips;
    Saved().VipPoints += vip;
    Saved().Save();
    ResetVipDate();
}

// The pack number is only logged. The amounts are the same constants that the shop card and the
// out-of-chips popup display, so pairing a pack with other constants here would make them promise
// something else.
void InAppPurchaseRewards::RewardChip1() {
    ChipPack(1, GameEconomy::ShopOffer1Chips, GameEconomy::ShopOffer1Vip);
}
void InAppPurchaseRewards::RewardChip2() {
    ChipPack(2, GameEconomy::ShopOffer2Chips, GameEconomy::ShopOffer2Vip);
}
void InAppPurchaseRewards::RewardChip3() {
    ChipPack(3, GameEconomy::ShopOffer3Chips, GameEconomy::ShopOffer3Vip);
}
void InAppPurchaseRewards::RewardChip4() {
    ChipPack(4, GameEconomy::ShopOffer4Chips, GameEconomy::ShopOffer4Vip);
}
void InAppPurchaseRewards::RewardChip5() {
    ChipPack(5, GameEconomy::ShopOffer5Chips, GameEconomy::ShopOffer5Vip);
}
void InAppPurchaseRewards::RewardChip6() {
    ChipPack(6, GameEconomy::ShopOffer6Chips, GameEconomy::ShopOffer6Vip);
}
void InAppPurchaseRewards::RewardChip7() {
    ChipPack(7, GameEconomy::ShopOffer7Chips, GameEconomy::ShopOffer7Vip);
}
void InAppPurchaseRewards::RewardChip8() {
    ChipPack(8, GameEconomy::ShopOffer8Chips, GameEconomy::ShopOffer8Vip);
}

// A player already at or past the target keeps their points, yet the purchase still runs the
// shared ending.
void InAppPurchaseRewards::RewardVipUpgrade1() {
    VipUpgrade(1, GameEconomy::VipPointsSilver);
}
void InAppPurchaseRewards::RewardVipUpgrade2() {
    VipUpgrade(2, GameEconomy::VipPointsGold);
}
void InAppPurchaseRewards::RewardVipUpgrade3() {
    VipUpgrade(3, GameEconomy::VipPointsPlatinum);
}
void InAppPurchaseRewards::RewardVipUpgrade4() {
    VipUpgrade(4, GameEconomy::VipPointsDiamond);
}
void InAppPurchaseRewards::RewardVipUpgrade5() {
    VipUpgrade(5, GameEconomy::VipPointsRedDiamond);
}
void InAppPurchaseRewards::RewardVipUpgrade6() {
    // Sold both for Diamond and, to a Diamond player, for Red Diamond.
    const bool diamond = Saved().VipPoints >= GameEconomy::VipPointsDiamond;
    // The target is picked from the points before the raise. From below Diamond the first purchase
    // gives Diamond, and another one made while at Diamond gives Red Diamond.
    VipUpgrade(6, diamond ? GameEconomy::VipPointsRedDiamond : GameEconomy::VipPointsDiamond);
}
// Upgrades 5, 7 and 8 share one target and differ only in the number logged.
void InAppPurchaseRewards::RewardVipUpgrade7() {
    VipUpgrade(7, GameEconomy::VipPointsRedDiamond);
}
void InAppPurchaseRewards::RewardVipUpgrade8() {
    VipUpgrade(8, GameEconomy::VipPointsRedDiamond);
}

void InAppPurchaseRewards::RewardRules() {
    Log::Info("rules kupene");
    Saved().RulesBlackjack = true;
    Saved().Save();
    ResetVipDate();
}

void InAppPurchaseRewards::RewardNoAds() {
    Log::Info("no ads");
    // The same flag is cleared by the starter pack, so owning both changes nothing further.
    Saved().Ads = false;
    Saved().Save();
    ResetVipDate();
}

// Sold only by the shop, which breaks the piggy bank and saves.
void InAppPurchaseRewards::RewardPiggy() {
    Log::Info("piggy");
    if (auto* shop = OnSceneManager<ShopManager>()) shop->BuyPiggy(ShopManager::PaidBreak);
    ResetVipDate();
}

// Sold only by the gold wheel's button, so the gold wheel is the one that turns.
void InAppPurchaseRewards::RewardLuckyWheel() {
    Log::Info("lucky wheel spin");
    ResetVipDate();
    // The spin comes after the shared ending here, so the payer count is already saved when the
    // wheel starts.
    if (auto* wheels = OnSceneManager<LuckyWheelManager>()) wheels->Spin();
}

void InAppPurchaseRewards::RewardLuckyWheelBundle() {
    Log::Info("lucky wheel bundle");
    // Added to the spins already held, so bundles stack.
    Saved().GoldWheelFreeSpin += GameEconomy::GoldLuckyBundleAmount;
    Saved().Save();
    ResetVipDate();
}

// The chips are a fixed amount: GetChipsBonus is not asked, so the VIP level adds nothing to them.
void InAppPurchaseRewards::RewardStarterPack() {
    Log::Info("starterpack");
    Saved().ChipsInGame += GameEconomy::StarterPackChips;
    RaiseToGold();
    Saved().Ads = false;
    Saved().PiggyFreeOpenLeft += 2;
    Saved().Save();
    ResetVipDate();
}

// Like the starter pack it gives fixed chips and the lift to Gold, but it leaves the ads flag and
// the piggy bank alone.
void InAppPurchaseRewards::RewardGolden() {
    Log::Info("golden pack");
    Saved().ChipsInGame += GameEconomy::GoldenPackChips;
    RaiseToGold();
    Saved().Save();
    ResetVipDate();
}

// The three mission products do the same thing; which one was bought has no effect on the payout.
void InAppPurchaseRewards::RewardMission1() {
    PayOutMission();
}
void InAppPurchaseRewards::RewardMission2() {
    PayOutMission();
}
void InAppPurchaseRewards::RewardMission3() {
    PayOutMission();
}

// Calls Grant directly, so no level bonus is added to the chips.
void InAppPurchaseRewards::RewardAccessPack() {
    Grant("Access Pack", GameEconomy::AccessPackChip, GameEconomy::AccessPackVip);
}

// The bundles bring points and no chips. They read entries 0 to 2 of the list, which must hold at
// least three.
void InAppPurchaseRewards::RewardVipBundleSmall() {
    Grant("vip bundle small", 0, GameEconomy::ListOfVipBundlePackAmount[0]);
}
void InAppPurchaseRewards::RewardVipBundleMedium() {
    Grant("vip bundle medium", 0, GameEconomy::ListOfVipBundlePackAmount[1]);
}
void InAppPurchaseRewards::RewardVipBundleLarge() {
    Grant("vip bundle large", 0, GameEconomy::ListOfVipBundlePackAmount[2]);
}

// Adds no chips: LeaveTablePopupOffer::Claim does so after the purchase succeeds, and granting
// them here too would pay twice.
void InAppPurchaseRewards::RewardLeaveTableOffer() {
    Log::Info("leave table offer");
    ResetVipDate();
}

// The three mission products are sold only from the table's mission strip, whatever its stakes.
void InAppPurchaseRewards::PayOutMission() {
    Log::Info("mission kupena");
    if (auto* missions = OnSceneManager<Missions>()) missions->PayOut(Missions::BoughtClaim);
    ResetVipDate();
}

// Each call adds one to the payer count, so a second call for the same purchase would count it
// twice. The save follows the increment because the callers' own saves come before it.
void InAppPurchaseRewards::ResetVipDate() {
    if (WorldTime::Instance) WorldTime::Instance->GetVipResetDate(true);
    ++Saved().Payer;
    Saved().Save();
    if (auto* achievements = OnSceneManager<AchievementsManager>()) achievements->AddToAchievements({.buyIaps = 1});
}

}  // namespace Game
