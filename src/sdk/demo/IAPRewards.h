#pragma once

namespace Zelmor::Sdk {

/// What the demo's products grant: a line in the log each.
class IAPRewards {
public:
    static void Reward100Coins();
    static void Reward200Coins();
    static void Reward300Coins();
    static void RewardPremium();
    static void RewardNoAds();
};

}  // namespace Zelmor::Sdk
