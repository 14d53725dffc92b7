#pragma once

namespace Game {

/// What each product grants. A first cut that grants nothing yet.
class InAppPurchaseRewards {
public:
    void RewardChip1() {}
    void RewardChip2() {}
    void RewardChip3() {}
    void RewardChip4() {}
    void RewardChip5() {}
    void RewardChip6() {}
    void RewardChip7() {}
    void RewardChip8() {}
    void RewardVipUpgrade1() {}
    void RewardVipUpgrade2() {}
    void RewardVipUpgrade3() {}
    void RewardVipUpgrade4() {}
    void RewardVipUpgrade5() {}
    void RewardVipUpgrade6() {}
    void RewardVipUpgrade7() {}
    void RewardVipUpgrade8() {}
    void RewardRules() {}
    void RewardPiggy() {}
    void RewardLuckyWheel() {}
    void RewardLuckyWheelBundle() {}
    void RewardStarterPack() {}
    void RewardNoAds() {}
    void RewardGolden() {}
    void RewardMission1() {}
    void RewardMission2() {}
    void RewardMission3() {}
    void RewardAccessPack() {}
    void RewardVipBundleSmall() {}
    void RewardVipBundleMedium() {}
    void RewardVipBundleLarge() {}
    void RewardLeaveTableOffer() {}
};

}  // namespace Game
