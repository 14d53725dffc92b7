/*
 * Takes world time from the system clock, which may be set back or forward, and elapsed seconds
 * from the steady clock, counted from construction.
 */
#pragma once

#include "platform/Clock.h"

namespace Desktop {

class SystemClock : public Platform::Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    double RealTimeSinceStartup() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

private:
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace Desktop
