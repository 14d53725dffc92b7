#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/CloudServices.h"

namespace Zelmor::Sdk {

class IAPManager;
class RemoteConfigObject;
class RemoteConfigValues;

/// Fetches the remote configuration, switches the catalogue's sales by it, and fills the objects that the game
/// registered.
class RemoteConfigManager {
public:
    using Origin = Platform::CloudServices::Origin;

    /// The attributes that a fetch sends: none.
    struct userAttributes {};
    struct appAttributes {};

    /// `registered` is the facade's list of objects, which it is given later.
    RemoteConfigManager(IAPManager& iapManager, std::optional<std::vector<RemoteConfigObject>>& registered);
    ~RemoteConfigManager();
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    /// Listens to every answer of the cloud services from now on. Once.
    void Init();
    /// Asks for the configuration, unless an answer has come already.
    void LoadRemoteConfig();
    void OnRemoteConfigDownloaded(Origin origin, const std::string& configuration);

    /// Listening to the answers.
    bool IsInitialized = false;
    /// An answer has come, of any origin.
    bool HasInitCallback = false;

private:
    void Populate(RemoteConfigObject& object, const RemoteConfigValues& values) const;

    IAPManager& iapManager;
    std::optional<std::vector<RemoteConfigObject>>& registered;
    std::optional<int> listener;
};

}  // namespace Zelmor::Sdk
