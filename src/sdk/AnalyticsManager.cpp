/*
 * Turns the game's events into named JSON objects and hands them to the tracking journal under one
 * service name. The public logging methods build their parameters and end in Record, which does
 * not look at isInitialized, so events are journalled whether or not Init has succeeded. Tutorial
 * progress shares a single event whose number tells start, step, skip and finish apart.
 */
#include "sdk/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "platform/Tracking.h"
#include "sdk/AdjustManager.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {
namespace {

void Record(std::string_view event, const nlohmann::ordered_json& parameters) {
    Engine::Services().tracking.Record(AnalyticsManager::Service, event, parameters.dump());
}

}  // namespace

void AnalyticsManager::Init(const std::string& androidId, const std::string&) {
    if (isInitialized) return;
    // Set before the id is checked, so HasAnswered turns true even when the id is empty. A later
    // call with an id can still start the service, because only isInitialized blocks a repeat.
    initTried = true;
    if (androidId.empty()) return ZelmManager::LogVerbose("Analytics not inited, missing ID");
    Record("start", {{"appId", androidId}});
    isInitialized = true;
    ZelmManager::LogVerbose("Analytics sucessfuly initialized");
}

void AnalyticsManager::LogEvent(std::string_view name, const Parameters& parameters) {
    // Starting from an explicit object makes an event without parameters dump as {} rather than
    // null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // Visiting the variant keeps the JSON type: text stays quoted, numbers and booleans do
        // not. A repeated key keeps its first position but takes the last value.
        std::visit([&](const auto& held) { values[key] = held; }, value);
    }
    Record(name, values);
}

void AnalyticsManager::LogInterstitial(std::string_view placement) {
    ZelmManager::LogVerbose(fmt::format("Event {}: Type Interstitial, Placement {}", CUSTOM_EVNT_ADS, placement));
    LogEvent(CUSTOM_EVNT_ADS, {{"Type", std::string("Interstitial")}, {"Placement", std::string(placement)}});
}

void AnalyticsManager::LogRewarded(std::string_view placement) {
    ZelmManager::LogVerbose(fmt::format("Event {}: Type Rewarded, Placement {}", CUSTOM_EVNT_ADS, placement));
    LogEvent(CUSTOM_EVNT_ADS, {{"Type", std::string("Rewarded")}, {"Placement", std::string(placement)}});
}

void AnalyticsManager::TutorialStep(int step) {
    Record("tutorial", {{"step", step}});
}

void AnalyticsManager::LogTutorialStart() {
    ZelmManager::LogVerbose("Tutorial started");
    // Start is -1, skip 0 and finish -2, which leaves the numbers from 1 up to real steps.
    TutorialStep(-1);
}

void AnalyticsManager::LogTutorialStep(int step) {
    // A step of 0 or -1 let through here would read as a skip or a start in the journal.
    if (step < 1) return ZelmManager::LogError(fmt::format("Tutorial steps are numbered from 1, not {}", step));
    ZelmManager::LogVerbose(fmt::format("Tutorial step {}", step));
    TutorialStep(step);
}

void AnalyticsManager::LogTutorialFinish() {
    ZelmManager::LogVerbose("Tutorial finished");
    adjust.TrackTutorialFinished(true);
    TutorialStep(-2);
}

void AnalyticsManager::LogTutorialSkip() {
    ZelmManager::LogVerbose("Tutorial skipped");
    TutorialStep(0);
}

void AnalyticsManager::LogBalance(const std::vector<std::pair<std::string, int64_t>>& amounts) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, amount] : amounts) values[name] = amount;
    Record("balance", values);
}

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
    Record("userProperty", {{"name", name}, {"value", value}});
}

}  // namespace Zelmor::Sdk
