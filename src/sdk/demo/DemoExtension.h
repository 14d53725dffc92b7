#pragma once

#include "sdk/IAdsExtension.h"

namespace Zelmor::Sdk {

/// The demo's advertisement policy: no interstitials, no banners, and nothing to do around rewarded ones.
class DemoExtension : public IAdsExtension {
public:
    bool CanShowInterstitial() override { return false; }
    bool CanShowBanner() override { return false; }
    void OnInterstitalShow() override {}
    void OnInterstitialClosed() override {}
    void OnRewardedShow() override {}
    void OnRewardedClosed() override {}
    void OnBannerExpanded() override {}
    void OnBannerCollapsed() override {}
};

}  // namespace Zelmor::Sdk
