#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zelmor::Sdk {

class AdjustManager;

/// The first analytics service: the game's own events with their parameters, the tutorial's steps, the balance
/// and the player's properties.
class AnalyticsManager {
public:
    static constexpr const char* CUSTOM_EVNT_ADS = "Ads";
    /// Its name in the tracking journal.
    static constexpr const char* Service = "analytics";

    using Value = std::variant<std::string, int64_t, bool>;
    /// In the order given.
    using Parameters = std::vector<std::pair<std::string, Value>>;

    explicit AnalyticsManager(AdjustManager& adjust) : adjust(adjust) {}

    /// Starts the service under the game's id; without one it stays unstarted. `iosId` is not used here.
    void Init(const std::string& androidId, const std::string& iosId);
    /// Whether Init has run, started or not.
    bool HasAnswered() const { return initTried; }

    void LogEvent(std::string_view name, const Parameters& parameters);
    /// The "Ads" event of an advertisement about to show.
    void LogInterstitial(std::string_view placement);
    void LogRewarded(std::string_view placement);
    void LogTutorialStart();
    /// Steps are numbered from 1; others are refused with an error.
    void LogTutorialStep(int step);
    void LogTutorialFinish();
    void LogTutorialSkip();
    void LogBalance(const std::vector<std::pair<std::string, int64_t>>& amounts);
    void SetUserProperty(std::string_view name, std::string_view value);

    bool isInitialized = false;

private:
    void TutorialStep(int step);

    AdjustManager& adjust;
    bool initTried = false;
};

}  // namespace Zelmor::Sdk
