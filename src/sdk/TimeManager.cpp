/*
 * Fetches the world time from the time service, judges the device's clock against it, and carries
 * the world time forward between checks. ValidateTime waits for one answer and hands it to Read,
 * which either records a new base time with a Valid or Invalid verdict or goes through Fail to
 * Unknown. The count of running checks and the state together decide, through HasServerTime,
 * whether the two getters can answer. Otherwise they return their fallback values, so the running
 * checks have to end before the time can be read.
 */
#include "sdk/TimeManager.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "platform/Clock.h"
#include "platform/OutsideJson.h"
#include "platform/TimeService.h"
#include "sdk/Ticks.h"
#include "sdk/Utilities.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

/// One running check, which counts as ended if its routine ends before the answer comes.
class TimeManager::Check {
public:
    explicit Check(TimeManager& manager) : manager(manager) {
        manager.deviceTimeState = DeviceTimeState::Validating;
        ++manager.running;
    }
    // A routine destroyed in mid-wait still gives its count back here; otherwise `running` would
    // stay above zero and HasServerTime false for good. After End the reference is null, so
    // nothing is counted down twice.
    ~Check() {
        if (manager) manager->Abandon();
    }
    Check(const Check&) = delete;
    Check& operator=(const Check&) = delete;

    void End() {
        --manager->running;
        manager = nullptr;
    }

private:
    Engine::Ref<TimeManager> manager;
};

Engine::Routine TimeManager::ValidateTime(Callback callback) {
    Check check(*this);
    // The answer may come after this routine has ended with its caller.
    const auto answer = std::make_shared<std::optional<Platform::WebAnswer>>();
    Engine::Services().time.Request([answer](const Platform::WebAnswer& received) { *answer = received; });
    while (!*answer) co_await Engine::NextFrame;
    // Ending comes before Read, so that the callback of the last check already finds `running` at
    // 0 and can ask for the server time.
    check.End();
    Read(**answer);
    if (callback) callback(deviceTimeState);
}

void TimeManager::Abandon() {
    // Only the last check resets the state, and only from Validating: if one of two checks
    // answered Valid and the other is dropped, Valid stays.
    if (--running == 0 && deviceTimeState == DeviceTimeState::Validating) deviceTimeState = DeviceTimeState::Unknown;
}

void TimeManager::Fail(const std::string& why) {
    deviceTimeState = DeviceTimeState::Unknown;
    // The exchange stores the new reason and returns the old one, so the same failure in a row is
    // logged once, until Read clears it on success.
    if (std::exchange(lastFailure, why) != why) ZelmManager::LogError(why);
}

void TimeManager::Read(const Platform::WebAnswer& answer) {
    if (!answer.ok) return Fail("The time service cannot be reached: " + answer.error);
    namespace Json = Platform::OutsideJson;
    const Json::Read parsed = Json::Parse(answer.body);
    if (!parsed.ok())
        return Fail(fmt::format("The time service's answer is unusable, as {}: {}", parsed.problem,
                                Json::Excerpt(answer.body)));
    const nlohmann::json& read = parsed.value;
    // value() throws on anything but an object, hence the test before it. A missing key becomes
    // null and is refused below.
    const nlohmann::json timestamp = read.is_object() ? read.value("timestamp", nlohmann::json()) : nlohmann::json();
    // Only a whole number of seconds will do; an earlier answer's is no answer to this check.
    if (!timestamp.is_number_integer() || (timestamp.is_number_unsigned() && timestamp.get<uint64_t>() > INT64_MAX)) {
        return Fail("The time service's answer has no timestamp: " + Json::Excerpt(answer.body));
    }
    // Nor will a moment that the clock cannot hold.
    if (!Ticks::HoldsUnixSeconds(timestamp.get<int64_t>())) {
        return Fail("The time service's answer has a timestamp out of range: " + Json::Excerpt(answer.body));
    }
    lastFailure.clear();
    // This and the startup time below form one base: the getters add the seconds passed since
    // then.
    lastCheckUnixTimestamp = timestamp.get<int64_t>();
    lastCheckTimeSinceStartup = Engine::Services().clock.RealTimeSinceStartup();

    const nlohmann::json isoText = read.value("iso_time", nlohmann::json());
    const std::string iso = isoText.is_string() ? isoText.get<std::string>() : std::string();
    const auto device = std::chrono::floor<std::chrono::seconds>(Engine::Services().clock.UtcNow());
    const int64_t deviceSeconds = device.time_since_epoch().count();
    ZelmManager::LogVerbose(
        fmt::format("Server Timestamp: {},\nLocal device timestamp: {}", lastCheckUnixTimestamp, deviceSeconds));
    ZelmManager::LogVerbose(
        fmt::format("Server ISO Time: {},\n Local device ISO time: {:%Y-%m-%dT%H:%M:%S}Z", Json::Excerpt(iso), device));

    const std::optional<std::chrono::system_clock::time_point> isoTime = Utilities::ParseDateTime(iso);
    // An unreadable iso_time leaves the verdict alone, which rests on the timestamp; only
    // GetCurrentServerDateTimeUTC refuses to answer then.
    isTimeParseError = !isoTime;
    lastCheckISOTime = isoTime.value_or(std::chrono::system_clock::time_point::min());

    // Written so that no distance overflows.
    const bool near = lastCheckUnixTimestamp > deviceSeconds
                          ? lastCheckUnixTimestamp - deviceSeconds < ToleranceSeconds
                          : deviceSeconds - lastCheckUnixTimestamp < ToleranceSeconds;
    // With the device at 1000, a world time of 1014 is Valid and 1015 is Invalid.
    deviceTimeState = near ? DeviceTimeState::Valid : DeviceTimeState::Invalid;
    ZelmManager::LogVerbose(near ? "Time is Valid!" : "Time is NOT valid !!!");
}

bool TimeManager::HasServerTime() const {
    // Invalid counts too, as it speaks of the device's clock and not of the answer.
    return running == 0 && (deviceTimeState == DeviceTimeState::Invalid || deviceTimeState == DeviceTimeState::Valid);
}

double TimeManager::SinceLastCheck() const {
    return Engine::Services().clock.RealTimeSinceStartup() - lastCheckTimeSinceStartup;
}

int64_t TimeManager::GetCurrentServerTicksUTC() const {
    if (!HasServerTime()) {
        ZelmManager::LogWaring("Can't get server Time!");
        return 0;
    }
    // With 2.5 seconds passed, this adds two and a half times PerSecond to the base.
    return Ticks::FromUnixSeconds(lastCheckUnixTimestamp) +
           static_cast<int64_t>(std::llround(SinceLastCheck() * Ticks::PerSecond));
}

std::chrono::system_clock::time_point TimeManager::GetCurrentServerDateTimeUTC() const {
    if (!HasServerTime() || isTimeParseError) {
        ZelmManager::LogWaring("Can't get server Time!");
        return std::chrono::system_clock::time_point::min();
    }
    return lastCheckISOTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                  std::chrono::duration<double>(SinceLastCheck()));
}

}  // namespace Zelmor::Sdk
