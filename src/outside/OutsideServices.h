#pragma once

#include <filesystem>
#include <memory>

#include <optional>
#include "desktop/WebConnectivity.h"

#include "platform/Clock.h"
#include "platform/CloudServices.h"
#include "platform/Notifications.h"
#include "platform/Settings.h"
#include "platform/TimeService.h"

namespace Outside {

/// Where the chosen services keep their files. An empty path keeps nothing.
struct Places {
    /// The built-in remote configuration.
    std::filesystem::path remoteConfiguration;
    /// The last good answer of the web's.
    std::filesystem::path remoteConfigurationCache;
    /// The clock of the connectivity check's rate limits.
    Desktop::WebConnectivity::Seconds now = Desktop::WebConnectivity::SteadySeconds;
    /// Notifications go to the desktop on this bus ("" for the player's session bus); with none, they are
    /// only kept.
    std::optional<std::string> notificationBus;
    /// The notifications' pictures.
    std::filesystem::path notificationPictures;
};

/// The outside services that the settings choose: a service whose address they give is asked on the web, and any
/// other is the built-in stand-in.
struct Services {
    Services(const Platform::Settings& settings, Platform::Web& web, const Platform::Clock& clock, Places places);

    std::unique_ptr<Platform::Connectivity> connectivity;
    std::unique_ptr<Platform::TimeService> time;
    std::unique_ptr<Platform::CloudServices> cloud;
    std::unique_ptr<Platform::Notifications> notifications;
};

}  // namespace Outside
