#pragma once

#include "platform/Clock.h"

namespace Standins {

/// A wall clock that starts at the real time and then moves only when told to.
class SimulatedClock : public Platform::Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return now; }

    void Advance(double seconds) {
        now += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }

private:
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

}  // namespace Standins
