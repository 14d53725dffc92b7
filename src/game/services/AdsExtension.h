#pragma once

#include "game/Prelude.h"
#include "sdk/IAdsExtension.h"

namespace Game {

/// The game's say over advertisements: no interstitials for a new player's first games or after the no-ads
/// product, and no music while one plays.
class AdsExtension : public Zelmor::Sdk::IAdsExtension {
public:
    bool CanShowInterstitial() override;
    bool CanShowBanner() override { return false; }
    void OnInterstitalShow() override { Silence(); }
    void OnInterstitialClosed() override { Restore(); }
    void OnRewardedShow() override { Silence(); }
    void OnRewardedClosed() override { Restore(); }
    void OnBannerExpanded() override {}
    void OnBannerCollapsed() override {}

private:
    static void Silence();
    /// Back to the player's setting.
    static void Restore();
};

}  // namespace Game
