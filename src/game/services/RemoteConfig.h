#pragma once

#include <optional>

#include "game/Prelude.h"
#include "platform/CloudServices.h"

namespace Game {

/// The game's own fetch of the remote configuration. Every answer also reaches the service layer, which switches
/// the sales by it.
class RemoteConfig : public Component {
public:
    struct userAttributes {
        int32_t score = 0;
    };
    struct appAttributes {};

    /// 0 until an answer from the remote service. Nothing reads it yet.
    int32_t ShopSale = 0;

    void OnStart() override;
    void OnDestroy() override;

private:
    Routine FetchRemoteConfig();
    void RemoteConfigLoaded(Platform::CloudServices::Origin origin, const std::string& configuration);

    std::optional<int> listener;
};

}  // namespace Game
