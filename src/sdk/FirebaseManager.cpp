#include "sdk/FirebaseManager.h"

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "platform/Tracking.h"

namespace Zelmor::Sdk {

void FirebaseManager::Init() {
    isInited = isSafeToUse = false;
    // On this desktop everything the service needs is always there; it says so a frame later.
    host.After(0, [this] {
        isSafeToUse = true;
        isInited = true;
    });
}

void FirebaseManager::TrackAdRevenue(const std::string&, const Platform::AdNetwork::Impression& impression) {
    const nlohmann::ordered_json parameters{
        {"ad_platform", "house"},         {"ad_source", impression.networkName}, {"ad_unit_name", impression.adUnitId},
        {"ad_format", impression.format}, {"value", impression.revenue},         {"currency", "USD"}};
    Engine::Services().tracking.Record(Service, "ad_impression", parameters.dump());
}

}  // namespace Zelmor::Sdk
