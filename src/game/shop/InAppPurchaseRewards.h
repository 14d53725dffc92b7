#pragma once

#include "game/Prelude.h"

namespace Game {

/// What each product grants, one operation a product, bound into the catalogue as the items' rewards.
/// Every one ends the same way: the VIP period starts again, the player counts as a payer once more, and the
/// bought-products achievement takes a step.
class InAppPurchaseRewards {
public:
    void RewardChip1();
    void RewardChip2();
    void RewardChip3();
    void RewardChip4();
    void RewardChip5();
    void RewardChip6();
    void RewardChip7();
    void RewardChip8();
    void RewardVipUpgrade1();
    void RewardVipUpgrade2();
    void RewardVipUpgrade3();
    void RewardVipUpgrade4();
    void RewardVipUpgrade5();
    void RewardVipUpgrade6();
    void RewardVipUpgrade7();
    void RewardVipUpgrade8();
    /// The rules pack, which lets the player change the house rules.
    void RewardRules();
    void RewardNoAds();
    void RewardPiggy();
    void RewardLuckyWheel();
    void RewardLuckyWheelBundle();
    void RewardStarterPack();
    void RewardGolden();
    void RewardMission1();
    void RewardMission2();
    void RewardMission3();
    void RewardAccessPack();
    void RewardVipBundleSmall();
    void RewardVipBundleMedium();
    void RewardVipBundleLarge();
    /// All six products of the leave-table offer, which grants their chips itself.
    void RewardLeaveTableOffer();

    /// What the player's VIP level adds to a purchase of `BonusFromThisValue` chips: a whole share of its hundreds.
    static int64_t GetChipsBonus(int64_t BonusFromThisValue);

private:
    static void ChipPack(int pack, int64_t chips, int64_t vip);
    /// Raises the VIP points to `target`; an upgrade never takes points away.
    static void VipUpgrade(int upgrade, int64_t target);
    /// Adds to the balance and the VIP points, and saves.
    static void Grant(const char* logLine, int64_t chips, int64_t vip);
    /// Pays out the table's complete mission as bought.
    static void PayOutMission();
    /// The ending that every reward shares.
    static void ResetVipDate();
};

}  // namespace Game
