#pragma once

#include <string_view>

namespace Platform {

/// Where analytics, attribution and the social network's events go.
class Tracking {
public:
    virtual ~Tracking() = default;

    /// `sdk` names the service, `parameters` is the text of a JSON object.
    virtual void Record(std::string_view sdk, std::string_view event, std::string_view parameters) = 0;
};

}  // namespace Platform
