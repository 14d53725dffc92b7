#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/motion/Routine.h"

namespace Platform {
struct WebAnswer;
}

namespace Zelmor::Sdk {

/// Asks the time service for the world time, tells whether the device's clock agrees with it, and then keeps the
/// world time going by the game's own clock, which the player cannot set.
class TimeManager : public Engine::Tracked {
public:
    enum class DeviceTimeState { Unknown = 0, Invalid = 1, Validating = 2, Valid = 3 };
    using Callback = std::function<void(DeviceTimeState)>;
    /// The device's clock is right when it is less than this far from the world time.
    static constexpr int64_t ToleranceSeconds = 15;

    /// One check, for the caller to run; `callback`, if given, gets the state in which its own answer left it.
    /// Checks may overlap, and the last to end decides.
    Engine::Routine ValidateTime(Callback callback);

    DeviceTimeState LocalDeviceTimeState() const { return deviceTimeState; }
    bool IsDeviceTimeValid() const { return deviceTimeState == DeviceTimeState::Valid; }
    /// An answer is in and no check is running.
    bool HasServerTime() const;
    /// The world time now in ticks (Ticks.h), or 0 after a warning.
    int64_t GetCurrentServerTicksUTC() const;
    /// The world time now, or the earliest time there is after a warning.
    std::chrono::system_clock::time_point GetCurrentServerDateTimeUTC() const;

private:
    class Check;

    void Read(const Platform::WebAnswer& answer);
    /// Says why, unless the last check failed for the same reason.
    void Fail(const std::string& why);
    /// A check that ended without its answer, with whoever ran it.
    void Abandon();
    /// Seconds of the game's clock since the last answer.
    double SinceLastCheck() const;

    DeviceTimeState deviceTimeState = DeviceTimeState::Unknown;
    int running = 0;
    double lastCheckTimeSinceStartup = 0;
    std::chrono::system_clock::time_point lastCheckISOTime = std::chrono::system_clock::time_point::min();
    int64_t lastCheckUnixTimestamp = 0;
    bool isTimeParseError = false;
    std::string lastFailure;
};

}  // namespace Zelmor::Sdk
