/*
 * Probes one address and takes the success of the answer as being online. CheckNow, Refresh and
 * the continuous mode all start the same Probe, and reportWanted marks whether its result is owed
 * to the listener. The answer only queues that result; Poll delivers it, so Poll must be called
 * regularly.
 */
#include "desktop/WebConnectivity.h"

#include <chrono>
#include <optional>
#include <vector>

#include "platform/Log.h"

namespace Desktop {

struct WebConnectivity::Probing {
    bool reachable = false, inFlight = false, reportWanted = false;
    std::optional<bool> lastLogged;
    std::optional<double> lastStart;
    /// Refreshes come often and tell nobody, so the continuous mode keeps its own schedule.
    std::optional<double> lastReported;
    /// Results that the listener is still to hear, at the next poll.
    std::vector<bool> toReport;
};

WebConnectivity::WebConnectivity(Platform::Web& web, std::string url, Seconds now)
    : web(web), url(std::move(url)), now(std::move(now)), state(std::make_shared<Probing>()) {}

WebConnectivity::~WebConnectivity() = default;

double WebConnectivity::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WebConnectivity::CheckNow() {
    state->reportWanted = true;
    // With a probe already running, the flag alone is enough: its answer will be reported.
    if (!state->inFlight) Probe();
}

void WebConnectivity::SetContinuous(bool on) {
    continuous = on;
}

void WebConnectivity::Refresh() {
    // Measured from the start of the last probe: after one begun at 5.0, a refresh at 5.9 does
    // nothing and one at 6.0 probes, if the answer is in.
    if (!state->inFlight && (!state->lastStart || now() - *state->lastStart >= RefreshInterval)) Probe();
}

bool WebConnectivity::IsReachable() const {
    return state->reachable;
}

void WebConnectivity::Probe() {
    // Set before the request, so that an answer given within Get could still clear it.
    state->inFlight = true;
    state->lastStart = now();
    if (state->reportWanted) state->lastReported = state->lastStart;
    web.Get(url, [weak = std::weak_ptr(state)](const Platform::WebAnswer& answer) {
        const std::shared_ptr<Probing> probing = weak.lock();
        if (!probing) return;
        probing->inFlight = false;
        probing->reachable = answer.ok;
        // An empty optional equals neither result, so the first is logged, and after it only
        // changes.
        if (probing->lastLogged != answer.ok) {
            probing->lastLogged = answer.ok;
            if (answer.ok) Platform::Log::Info("The internet can be reached");
            if (!answer.ok) Platform::Log::Warning("The internet cannot be reached: {}", answer.error);
        }
        if (std::exchange(probing->reportWanted, false)) probing->toReport.push_back(answer.ok);
    });
}

void WebConnectivity::Poll() {
    using Reachability = Platform::Reachability;
    // The queue is emptied first, so whatever a listener sets off cannot alter the list being
    // walked.
    for (const bool connected : std::exchange(state->toReport, {})) {
        Report(connected, connected ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable);
    }
    // Counts from the last probe begun for a report, so silent refreshes do not put the next one
    // off.
    if (continuous && !state->inFlight &&
        (!state->lastReported || now() - *state->lastReported >= ContinuousInterval)) {
        state->reportWanted = true;
        Probe();
    }
}

}  // namespace Desktop
