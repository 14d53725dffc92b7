/*
 * Writes attribution events to the tracking service as small JSON records. Init records the start
 * and keeps the settings, whose tokens the milestone methods pick from; Track then builds each
 * event. The ad and tutorial methods do nothing before Init, as they have no tokens yet.
 */
#include "sdk/AdjustManager.h"

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "platform/Tracking.h"
#include "sdk/ZelmSdkIDs.h"

namespace Zelmor::Sdk {

void AdjustManager::Init(const ZelmSdkIDs& settings, Environment environment, LogLevel logLevel) {
    // Only the address is kept, so the settings must outlive this manager.
    ids = &settings;
    const nlohmann::ordered_json start{{"appToken", settings.AdjustAppToken},
                                       {"environment", environment == Environment::Sandbox ? "sandbox" : "production"},
                                       {"logLevel", logLevel == LogLevel::Info ? "info" : "error"}};
    Engine::Services().tracking.Record(Service, "start", start.dump());
    IsInitialized = true;
}

void AdjustManager::Track(const std::string& token, std::optional<double> revenueInDollars) {
    if (token.empty()) return;
    nlohmann::ordered_json event{{"token", token}};
    // Revenue and currency go together or not at all. A revenue of zero is still sent, because
    // only a missing value is left out.
    if (revenueInDollars) {
        event["revenue"] = *revenueInDollars;
        event["currency"] = "USD";
    }
    Engine::Services().tracking.Record(Service, "event", event.dump());
}

void AdjustManager::TrackAdWatched(int count) {
    if (!ids) return;
    // Matches exact counts, so the caller has to pass each new total in turn: going from 4
    // straight to 6 would send nothing for 5.
    switch (count) {
        case 1: return Track(ids->AdjustRewarded1WatchedId);
        case 5: return Track(ids->AdjustRewarded5WatchedId);
        case 10: return Track(ids->AdjustRewarded10WatchedId);
        case 20: return Track(ids->AdjustRewarded20WatchedId);
        case 50: return Track(ids->AdjustRewarded50WatchedId);
        default: return;
    }
}

void AdjustManager::TrackAdRevenue(const Platform::AdNetwork::Impression& impression) {
    if (ids) Track(ids->AdjustAdsRevEventId, impression.revenue);
}

void AdjustManager::TrackTutorialFinished(bool finished) {
    if (finished && ids) Track(ids->AdjustTutorialCompleteEventId);
}

void AdjustManager::TrackCustomEvent(const std::string& token) {
    // The caller brings its own token, so this needs no settings and works before Init too.
    Track(token);
}

}  // namespace Zelmor::Sdk
