#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The one log of the process. Lines go to standard error unless a sink takes them.
namespace Platform::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends lines to `sink` (to standard error if it is empty) and returns the sink it replaces.
Sink Redirect(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Platform::Log
