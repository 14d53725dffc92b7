#pragma once

#include <string>

#include "platform/AdNetwork.h"

namespace Engine {
class Component;
}

namespace Zelmor::Sdk {

/// The second analytics service, which counts the revenue of each advertisement shown.
class FirebaseManager {
public:
    static constexpr const char* Service = "impressions";

    /// `host` carries the check's answer, which comes on a later frame.
    explicit FirebaseManager(Engine::Component& host) : host(host) {}

    /// Asks whether everything the service needs is there.
    void Init();
    /// The check has answered.
    bool IsInitialized() const { return isInited; }
    bool IsSafeToUse() const { return isSafeToUse; }
    /// "ad_impression", whether or not the check found everything.
    void TrackAdRevenue(const std::string& adUnitId, const Platform::AdNetwork::Impression& impression);

private:
    Engine::Component& host;
    bool isInited = false, isSafeToUse = false;
};

}  // namespace Zelmor::Sdk
