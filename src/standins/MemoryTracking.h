/*
 * Copies each tracked event into a public queue, oldest first, so that whoever holds the object
 * can read back what was recorded.
 */
#pragma once

#include <deque>
#include <string>

#include "platform/Tracking.h"

namespace Standins {

/// Keeps the latest events in memory.
class MemoryTracking : public Platform::Tracking {
public:
    static constexpr size_t Capacity = 10'000;

    struct Entry {
        std::string sdk, event, parameters;
    };

    void Record(std::string_view sdk, std::string_view event, std::string_view parameters) override {
        // Dropping the front before adding keeps the size at 10,000 or less.
        if (Entries.size() == Capacity) Entries.pop_front();
        Entries.push_back({std::string(sdk), std::string(event), std::string(parameters)});
    }

    std::deque<Entry> Entries;
};

}  // namespace Standins
