#pragma once

#include <vector>

#include "platform/Clock.h"
#include "platform/TimeService.h"

namespace Standins {

/// Answers as the time service would, from the device's own clock.
class ClockTimeService : public Platform::TimeService {
public:
    explicit ClockTimeService(const Platform::Clock& clock) : clock(clock) {}

    void Request(std::function<void(const Platform::WebAnswer&)> done) override;
    void Poll() override;

private:
    const Platform::Clock& clock;
    std::vector<std::function<void(const Platform::WebAnswer&)>> waiting;
};

}  // namespace Standins
