#pragma once

#include <chrono>

namespace Platform {

/// The device's wall clock, which the player can set to anything.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

}  // namespace Platform
