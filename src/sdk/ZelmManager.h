#pragma once

#include "engine/core/Component.h"
#include "sdk/AdsManager.h"

namespace Zelmor::Sdk {

/// The one way into the service layer.
class ZelmManager : public Engine::Component {
public:
    /// Empty until the service layer has been started.
    static inline Engine::Ref<ZelmManager> I;

    Sdk::AdsManager& AdsManager() { return adsManager; }

private:
    Sdk::AdsManager adsManager;
};

}  // namespace Zelmor::Sdk
