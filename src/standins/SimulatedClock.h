#pragma once

#include <algorithm>

#include "platform/Clock.h"

namespace Standins {

/// A wall clock that moves only when told to. It always starts at the same moment, so that the same input gives
/// the same game, saved moments included.
class SimulatedClock : public Platform::Clock {
public:
    static constexpr std::chrono::sys_days StartDay{std::chrono::year(2026) / std::chrono::March / 2};
    static constexpr std::chrono::hours StartHour{10};

    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    double RealTimeSinceStartup() const override { return real; }

    /// A step back is the player setting the clock back: real time never goes back.
    void Advance(double seconds) {
        now += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
        real += std::max(seconds, 0.0);
    }

private:
    std::chrono::system_clock::time_point now = StartDay + StartHour;
    double real = 0;
};

}  // namespace Standins
