/*
 * Gathers callbacks and answers them together at the next poll, with a JSON body built from the
 * device's clock in whole seconds.
 */
#include "standins/ClockTimeService.h"

#include <fmt/chrono.h>

namespace Standins {

void ClockTimeService::Request(std::function<void(const Platform::WebAnswer&)> done) {
    waiting.push_back(std::move(done));
}

void ClockTimeService::Poll() {
    if (waiting.empty()) return;
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow());
    const Platform::WebAnswer answer{
        .ok = true,
        .body = fmt::format(R"({{"iso_time":"{:%Y-%m-%dT%H:%M:%S}+00:00","timestamp":{}}})", now,
                            now.time_since_epoch().count()),
        .error = {}};
    // The list is emptied first, so a request made from inside a callback waits for the next poll.
    for (const auto& done : std::exchange(waiting, {})) done(answer);
}

}  // namespace Standins
