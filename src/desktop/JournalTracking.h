#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "platform/Tracking.h"

namespace Desktop {

/// Writes each event as one line of JSON to a file, which nothing sends anywhere. When the file would grow past
/// its limit it becomes the one older file, FILE.1, and a new one begins.
class JournalTracking : public Platform::Tracking {
public:
    static constexpr uintmax_t MaxBytes = 1 << 20;

    JournalTracking(std::filesystem::path file, const Platform::Clock& clock, uintmax_t maxBytes = MaxBytes);

    void Record(std::string_view sdk, std::string_view event, std::string_view parameters) override;

private:
    bool Open();
    void Rotate();

    const std::filesystem::path file;
    const Platform::Clock& clock;
    const uintmax_t maxBytes;
    std::ofstream out;
    uintmax_t size = 0;
    /// A journal that cannot be written is said once, and then left alone.
    bool failed = false;
};

}  // namespace Desktop
