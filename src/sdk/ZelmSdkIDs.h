#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/AdsManager.h"

namespace Zelmor::Sdk {

/// The service layer's settings, as the game ships them in data/<name>.json: advertising keys and units, the
/// spacing of interstitials, the analytics and attribution ids, and the frame rate.
struct ZelmSdkIDs {
    /// The file's settings; one that is missing, or of the wrong type, is logged and keeps its default.
    static ZelmSdkIDs Load(const std::filesystem::path& dataFolder, const std::string& name);

    bool SetTargetFramerate = false;
    int AndroidTargetFramerate = 60;
    int IOSTargetFramerate = 60;
    bool IsGameCenterEnabled = false;
    std::string AppleStoreID;
    std::string AnalyticsAndroidID;
    std::string AnalyticsIosAppID;
    std::string AdsSdkKey;
    std::string AndroidInterstitialUnitID, IosInterstitialUnitID;
    std::string AndroidRewardedUnitID, IosRewardedUnitID;
    std::string AndroidBannerUnitID, IosBannerUnitID;
    int BannerPosition = 0;
    /// Red, green, blue and alpha.
    std::vector<float> BannerBackgroundColor{0, 0, 0, 0};
    bool SandboxIntestitialTesting = false;
    /// Until a file says otherwise, interstitials are three minutes apart.
    std::vector<AdsManager::InterstialTimes> InterstitialTimes{{{0, -1}, 180}};
    std::string AdjustAppToken;
    std::string AdjustAdsRevEventId, AdjustTutorialCompleteEventId;
    std::string AdjustRewarded1WatchedId, AdjustRewarded5WatchedId, AdjustRewarded10WatchedId,
        AdjustRewarded20WatchedId, AdjustRewarded50WatchedId;
};

}  // namespace Zelmor::Sdk
