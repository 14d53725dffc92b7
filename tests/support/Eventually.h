#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Testing {

/// Waits in real time for `condition`, and says whether it came to hold.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Testing
