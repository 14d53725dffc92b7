#pragma once

#include "platform/Web.h"

namespace Platform {

/// The world time. An answer's body is a JSON object with "iso_time" (ISO 8601 text) and "timestamp" (Unix seconds).
class TimeService {
public:
    virtual ~TimeService() = default;

    /// Returns at once. `done` runs exactly once, from a later Poll.
    virtual void Request(std::function<void(const WebAnswer&)> done) = 0;
    virtual void Poll() = 0;
};

}  // namespace Platform
