#pragma once

#include <string_view>

namespace Bench {

/// Given as the only argument, it makes the benchmarks play at length and print its memory figures as JSON.
inline constexpr std::string_view LongPlayOption = "--long-play";
/// The same with no art made ahead of need, for the memory that it takes.
inline constexpr std::string_view UnpreparedLongPlayOption = "--long-play-unprepared";

/// A thousand rounds at the first table and two hundred scene changes, drawn along the way; prints one JSON line of
/// the resident memory along the way, in megabytes.
int PlayLong(bool prepareAhead);

}  // namespace Bench
