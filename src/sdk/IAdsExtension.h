/*
 * An interface of pure virtual functions: two answer whether an interstitial or a banner can show,
 * the others are told when advertisements open, close, expand or collapse.
 */
#pragma once

namespace Zelmor::Sdk {

/// How the game steers advertisements.
class IAdsExtension {
public:
    virtual ~IAdsExtension() = default;

    virtual bool CanShowInterstitial() = 0;
    virtual bool CanShowBanner() = 0;
    virtual void OnInterstitalShow() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnRewardedShow() = 0;
    virtual void OnRewardedClosed() = 0;
    virtual void OnBannerExpanded() = 0;
    virtual void OnBannerCollapsed() = 0;
};

}  // namespace Zelmor::Sdk
