/*
 * Passes each line to the process's one sink, or to standard error while that is empty.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace Platform::Log {
namespace {

Sink currentSink;

}  // namespace

Sink Redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    // Indexed by Level, so the order must match the enum's.
    constexpr std::array names{"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", names[static_cast<size_t>(level)], line).c_str(), stderr);
}

}  // namespace Platform::Log
