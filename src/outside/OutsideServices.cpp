/*
 * Picks an implementation for each outside service when Services is constructed. Three choices
 * hang on whether a setting's address is empty, the fourth on whether a notification bus was
 * given. Each choice is made on its own, so web and local services can mix, and every pointer is
 * filled by the end.
 */
#include "outside/OutsideServices.h"

#include "desktop/BusNotifications.h"
#include "desktop/WebCloudServices.h"
#include "desktop/WebTimeService.h"
#include "standins/AlwaysOnline.h"
#include "standins/ClockTimeService.h"
#include "standins/KeptNotifications.h"
#include "standins/LocalCloudServices.h"

namespace Outside {

Services::Services(const Platform::Settings& settings, Platform::Web& web, const Platform::Clock& clock,
                   Places places) {
    const std::string probe = settings.Get("ConnectivityUrl");
    if (probe.empty()) {
        connectivity = std::make_unique<Standins::AlwaysOnline>();
    } else {
        connectivity = std::make_unique<Desktop::WebConnectivity>(web, probe, std::move(places.now));
    }
    const std::string worldTime = settings.Get("TimeServiceUrl");
    if (worldTime.empty()) {
        time = std::make_unique<Standins::ClockTimeService>(clock);
    } else {
        time = std::make_unique<Desktop::WebTimeService>(web, worldTime);
    }
    const std::string configuration = settings.Get("RemoteConfigUrl");
    if (configuration.empty()) {
        cloud = std::make_unique<Standins::LocalCloudServices>(places.remoteConfiguration);
    } else {
        cloud = std::make_unique<Desktop::WebCloudServices>(web, configuration, places.remoteConfigurationCache);
    }
    // This tests for presence, not for text: a bus of "" still selects BusNotifications, and only
    // an absent one selects KeptNotifications.
    if (places.notificationBus) {
        notifications =
            std::make_unique<Desktop::BusNotifications>(places.notificationPictures, *places.notificationBus);
    } else {
        notifications = std::make_unique<Standins::KeptNotifications>(clock);
    }
}

}  // namespace Outside
