#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdNetwork.h"
#include "sdk/IAdsExtension.h"

namespace Engine {
class Component;
}

namespace Zelmor::Sdk {

enum class Mode;
class AdjustManager;
class AnalyticsManager;
class FirebaseManager;

/// Rewarded advertisements on request, and interstitials spaced by a gap that depends on how many have shown.
/// What the network reports only marks what happened; OnUpdate acts on it, once a frame, on the game's side.
class AdsManager {
public:
    /// While the count of interstitials shown is at least `counts.first` and below `counts.second` (unless that
    /// is -1), interstitials are at least `time` seconds apart.
    struct InterstialTimes {
        std::pair<int32_t, int32_t> counts;
        int32_t time = 0;
    };

    static constexpr const char* KEY_INTER_COUNTER = "ads_ingrcntrer";
    static constexpr const char* KEY_REWARDED_COUNTER = "ads_rewarcntr";

    /// `host` runs the delayed reloads; the managers hear of revenue and of the requests.
    AdsManager(Engine::Component& host, AnalyticsManager& analytics, AdjustManager& adjust, FirebaseManager& firebase);
    ~AdsManager();

    /// Starts the network, and calls `initCallback` once it is ready. Without a network there are no
    /// advertisements, and it counts as ready at once.
    void Init(Mode mode, std::string sdkKey, std::vector<InterstialTimes> interstitalTimes,
              std::string interstitialUnitId, std::string rewardedUnitId, std::string bannerUnitId, int bannerPosition,
              std::vector<float> bannerBackgroundColor, IAdsExtension* extension, std::function<void()> initCallback);

    /// Whether a rewarded advertisement was ready. If so it shows, and `callback` runs once when the reward is in,
    /// even if whatever asked for it has gone by then: let it hold only what outlives the advertisement, such as
    /// the saved state, or a Ref that it checks.
    bool ShowRewardedAd(std::string_view placement, std::function<void()> callback);
    bool IsRewardedReady() const;
    void LoadRewardedAd();
    /// Shows one if CanShowInterstitial allows, and calls back once when it closes, or fails to show.
    /// Otherwise nothing happens and the callback never runs.
    void ShowInterstitial(std::string_view placement, std::function<void()> callback);
    bool CanShowInterstitial();
    void LoadInterstitial();
    void ShowBanner();
    void HideBanner();
    float GetBannerHeight() const;
    bool ShouldShowGDPRSettingButton() const;
    /// `callback` gets false if the dialog failed.
    void ShowGDPRSettingButton(std::function<void(bool)> callback);
    void ShowMediationDebugger();
    /// Acts on what the network reported since the last frame.
    void OnUpdate();

    /// The ad network in use, or none. Set before Init.
    Platform::AdNetwork* Network = nullptr;
    /// The network is ready and the units are set up.
    bool IsInitialized = false;

    int32_t InterstitialsShown() const { return interstitalCounter; }
    int32_t RewardsReceived() const { return rewardedCounter; }
    /// The present gap between interstitials, in seconds.
    int32_t CurrentGap() const { return currentInterTimer; }

private:
    using Kind = Platform::AdNetwork::Kind;
    struct Triggers;

    void OnReady();
    void SetUp(Kind kind);
    void SetInterstitialTimer();
    void RetryLoad(Kind kind);
    void HandleLoads(Kind kind);
    void HandleRevenue();
    std::chrono::system_clock::time_point Now() const;
    const std::string& UnitOf(Kind kind) const;

    Engine::Component& host;
    AnalyticsManager& analytics;
    AdjustManager& adjust;
    FirebaseManager& firebase;

    std::vector<InterstialTimes> interstitalTimes;
    std::chrono::system_clock::time_point interstitialStartTimestamp;
    std::chrono::system_clock::duration interstitialTime{};
    int32_t interstitalCounter = 0, rewardedCounter = 0, currentInterTimer = 0;
    /// Shared with the network's reports, which may outlive this.
    std::shared_ptr<Triggers> triggers;
    std::string SDK_KEY, UNIT_ID_INTERSTITAL, UNIT_ID_REWARDED, UNIT_ID_BANNER;
    std::function<void()> callbackRewarded, callbackInterstital;
    int32_t interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;
    int bannerPosition = 0;
    std::vector<float> bannerBgColor;
    IAdsExtension* extension = nullptr;
    Mode mode{};
    bool started = false;
    std::function<void()> InitCallback;
};

}  // namespace Zelmor::Sdk
