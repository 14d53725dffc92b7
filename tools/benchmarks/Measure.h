#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/Driver.h"

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The value below which `share` of the samples lie.
inline double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto rank = static_cast<size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(rank));
    return samples[rank];
}

inline double Mean(const std::vector<double>& samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample;
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

/// A returning player's save: the lobby opens with no greeting offer, tutorial or prompt in the way.
inline std::vector<std::string> ReturningPlayer() {
    return {"TermsAgreed=1", "PopupAtStartShowed=1", "StarterPackExpired=1", "TutorialLucky=1", "RateUs=1"};
}

/// Runs undrawn frames until `scene` is the active one; false if it does not come within a minute.
inline bool WaitForScene(Drive::Driver& driver, std::string_view scene) {
    for (int frame = 0; frame < 3600; ++frame) {
        if (driver.Game.App.Scenes.ActiveName() == scene) return true;
        driver.Game.Frame();
    }
    return false;
}

/// A driver in the lobby of a returning player, settled.
inline std::unique_ptr<Drive::Driver> InTheLobby() {
    auto driver = std::make_unique<Drive::Driver>(Drive::Options{.Sets = ReturningPlayer()});
    WaitForScene(*driver, "Menu");
    driver->Game.Wait(1);
    return driver;
}

}  // namespace Bench
