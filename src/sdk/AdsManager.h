#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdNetwork.h"
#include "sdk/IAdsExtension.h"

namespace Zelmor::Sdk {

enum class Mode;

/// Rewarded advertisements on request, and interstitials spaced by a gap that depends on how many have shown.
class AdsManager {
public:
    /// While `count` is at least `counts.first` and below `counts.second` (unless that is -1), interstitials
    /// are at least `time` seconds apart.
    struct InterstialTimes {
        std::pair<int32_t, int32_t> counts;
        int32_t time = 0;
    };

    static constexpr const char* KEY_INTER_COUNTER = "ads_ingrcntrer";
    static constexpr const char* KEY_REWARDED_COUNTER = "ads_rewarcntr";

    void Init(int mode, std::string sdkKey, std::vector<InterstialTimes> interstitalTimes,
              std::string interstitialUnitId, std::string rewardedUnitId, std::string bannerUnitId, int bannerPosition,
              std::vector<float> bannerBackgroundColor, IAdsExtension* extension, std::function<void()> initCallback);

    /// Whether a rewarded advertisement was ready. If so it shows, and `callback` runs once the reward is in.
    bool ShowRewardedAd(std::string_view placement, std::function<void()> callback);
    bool IsRewardedReady() const;
    void LoadRewardedAd();
    /// Shows one if CanShowInterstitial allows, and calls back when it closes. Otherwise nothing happens.
    void ShowInterstitial(std::string_view placement, std::function<void()> callback);
    bool CanShowInterstitial();
    void LoadInterstitial();
    void ShowBanner();
    void HideBanner();
    float GetBannerHeight() const;
    bool ShouldShowGDPRSettingButton() const;
    void ShowGDPRSettingButton(std::function<void(bool)> callback);
    void ShowMediationDebugger();
    /// Handles what the network reported since the last frame.
    void OnUpdate();

    /// The ad network in use. Set before Init.
    Platform::AdNetwork* Network = nullptr;
    bool IsInitialized = false;
};

}  // namespace Zelmor::Sdk
