#pragma once

#include <optional>
#include <string>

#include "platform/AdNetwork.h"

namespace Zelmor::Sdk {

struct ZelmSdkIDs;

/// The attribution service: events by their token, with the revenue of advertisements.
class AdjustManager {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Error };
    static constexpr const char* Service = "attribution";

    /// Starts it under the settings' app token; it needs no answer.
    void Init(const ZelmSdkIDs& settings, Environment environment, LogLevel logLevel);
    /// The milestones of 1, 5, 10, 20 and 50 rewards received.
    void TrackAdWatched(int count);
    void TrackAdRevenue(const Platform::AdNetwork::Impression& impression);
    void TrackTutorialFinished(bool finished);
    void TrackCustomEvent(const std::string& token);

    bool IsInitialized = false;

private:
    /// An empty token sends nothing.
    void Track(const std::string& token, std::optional<double> revenueInDollars = {});

    const ZelmSdkIDs* ids = nullptr;
};

}  // namespace Zelmor::Sdk
