// A first cut with no advertisements; the real manager replaces it.
#include "sdk/AdsManager.h"

namespace Zelmor::Sdk {

bool AdsManager::ShowRewardedAd(std::string_view, std::function<void()>) {
    return false;
}
void AdsManager::ShowInterstitial(std::string_view, std::function<void()>) {}
bool AdsManager::CanShowInterstitial() {
    return false;
}

}  // namespace Zelmor::Sdk
