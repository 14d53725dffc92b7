#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

/// The whole number that the environment variable holds, or `fallback` if it is unset or holds none.
inline int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return fallback;
    }
}

}  // namespace Testing
