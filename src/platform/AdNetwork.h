#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// What an ad-mediation service offers.
class AdNetwork {
public:
    enum class Kind { Interstitial, Rewarded, Banner };

    struct Impression {
        double revenue = 0;
        std::string networkName, adUnitId, format;
    };

    /// Its reports. Any of them may come from outside the frame loop.
    struct Reports {
        std::function<void()> ready;
        std::function<void(Kind)> loaded, loadFailed, displayed, displayFailed, clicked, hidden;
        std::function<void()> rewardReceived, bannerExpanded, bannerCollapsed;
        std::function<void(Kind, const Impression&)> revenuePaid;
    };

    virtual ~AdNetwork() = default;

    virtual void Initialise(const std::string& sdkKey, Reports reports) = 0;

    virtual void Load(Kind kind, const std::string& adUnitId) = 0;
    virtual bool IsLoaded(Kind kind, const std::string& adUnitId) const = 0;
    virtual void Show(Kind kind, const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, int position, const std::vector<float>& backgroundRgba) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual float AdaptiveBannerHeight() const = 0;

    /// Consent: the player's answer for an ad-technology provider, if it is known.
    virtual std::optional<bool> ProviderConsent(int provider) const = 0;
    virtual void SetPrivacy(bool hasUserConsent, bool isAgeRestrictedUser, bool doNotSell) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual bool IsInGdprRegion() const = 0;
    /// `done` gets false if the dialog failed.
    virtual void ShowConsentDialog(std::function<void(bool)> done) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Platform
