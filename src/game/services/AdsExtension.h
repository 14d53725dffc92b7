#pragma once

#include "sdk/IAdsExtension.h"

namespace Game {

/// A first cut: the game's rules for advertisements.
class AdsExtension : public Zelmor::Sdk::IAdsExtension {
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

}  // namespace Game
