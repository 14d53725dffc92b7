#pragma once

#include <chrono>
#include <cstdint>

/// Moments as the saved state keeps them: 100-nanosecond steps since midnight at the start of the year 1, UTC.
namespace Zelmor::Sdk::Ticks {

inline constexpr int64_t PerSecond = 10'000'000;
inline constexpr int64_t PerHour = 3'600 * PerSecond;
/// From the start of the year 1 to the start of 1970.
inline constexpr int64_t AtUnixEpoch = 621'355'968'000'000'000;

inline int64_t FromUnixSeconds(int64_t seconds) {
    return AtUnixEpoch + seconds * PerSecond;
}

inline int64_t From(std::chrono::system_clock::time_point moment) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, PerSecond>>;
    return AtUnixEpoch + std::chrono::floor<Tick>(moment.time_since_epoch()).count();
}

/// Whether the clock can hold the moment; the saved state may hold any number at all.
inline bool IsRepresentable(int64_t ticks) {
    constexpr int64_t spare = 100 * 365 * 24 * PerHour;
    using Clock = std::chrono::system_clock;
    return ticks >= From(Clock::time_point::min()) + spare && ticks <= From(Clock::time_point::max()) - spare;
}

/// Whether the clock can hold the moment that many seconds after the start of 1970.
inline bool HoldsUnixSeconds(int64_t seconds) {
    constexpr int64_t most = (INT64_MAX - AtUnixEpoch) / PerSecond;
    constexpr int64_t least = INT64_MIN / PerSecond;
    return seconds > least && seconds < most && IsRepresentable(FromUnixSeconds(seconds));
}

inline std::chrono::system_clock::time_point ToTimePoint(int64_t ticks) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, PerSecond>>;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Tick(ticks - AtUnixEpoch)));
}

}  // namespace Zelmor::Sdk::Ticks
