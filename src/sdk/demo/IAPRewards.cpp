/*
 * Grants nothing beyond a log line: each function writes one message at error level and changes no
 * state, and SampleScene's catalogue attaches them to its items as rewards.
 */
#include "sdk/demo/IAPRewards.h"

#include "platform/Log.h"

namespace Zelmor::Sdk {

void IAPRewards::Reward100Coins() {
    Platform::Log::Error("Granting 100 coins");
}

void IAPRewards::Reward200Coins() {
    Platform::Log::Error("Granting 200 coins");
}

void IAPRewards::Reward300Coins() {
    Platform::Log::Error("Granting 300 coins");
}

void IAPRewards::RewardPremium() {
    Platform::Log::Error("Granting premium to user");
}

void IAPRewards::RewardNoAds() {
    Platform::Log::Error("Granting no ads to user");
}

}  // namespace Zelmor::Sdk
