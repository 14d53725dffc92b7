#pragma once

#include "platform/Clock.h"

namespace Desktop {

class SystemClock : public Platform::Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

}  // namespace Desktop
