#pragma once

#include <chrono>

namespace Platform {

/// The device's wall clock, which the player can set to anything.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// Seconds of real time since the game started, on a clock that nobody can set. It goes on while the game
    /// is paused or its time is held.
    virtual double RealTimeSinceStartup() const = 0;
};

}  // namespace Platform
