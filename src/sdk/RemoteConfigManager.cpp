/*
 * Listens for configurations from the cloud services and passes a remote one on to the catalogue's
 * sales and the registered objects. Init adds the listener through which the answer to
 * LoadRemoteConfig arrives. Answers of any origin set HasInitCallback, but cached and default ones
 * stop there.
 */
#include "sdk/RemoteConfigManager.h"

#include "platform/OutsideJson.h"

#include "engine/App.h"
#include "sdk/IAPManager.h"
#include "sdk/RemoteConfigObject.h"
#include "sdk/RemoteConfigValues.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

RemoteConfigManager::RemoteConfigManager(IAPManager& iapManager,
                                         std::optional<std::vector<RemoteConfigObject>>& registered)
    : iapManager(iapManager), registered(registered) {}

RemoteConfigManager::~RemoteConfigManager() {
    // The listener holds a pointer to this object, so an answer after its destruction would
    // otherwise reach a dead manager.
    if (listener) Engine::Services().cloud.RemoveFetchListener(*listener);
}

void RemoteConfigManager::Init() {
    // A second listener would handle each answer twice, and the id needed to remove the first
    // would be lost.
    if (IsInitialized) return;
    listener = Engine::Services().cloud.AddFetchListener(
        [this](Origin origin, const std::string& configuration) { OnRemoteConfigDownloaded(origin, configuration); });
    IsInitialized = true;
}

void RemoteConfigManager::LoadRemoteConfig() {
    if (!HasInitCallback) Engine::Services().cloud.FetchConfig("{}", "{}");
}

void RemoteConfigManager::OnRemoteConfigDownloaded(Origin origin, const std::string& configuration) {
    // Set before the origin is looked at, so a cached or default answer also keeps
    // LoadRemoteConfig from fetching.
    HasInitCallback = true;
    switch (origin) {
        case Origin::Cached: return ZelmManager::LogVerbose("Remote config loaded - Cached");
        case Origin::Default: return ZelmManager::LogVerbose("Remote config loaded - Default");
        case Origin::Remote: ZelmManager::LogVerbose("Remote config loaded - Remote"); break;
    }

    const RemoteConfigValues values(configuration);
    for (auto& [key, item] : iapManager.Catalogue()) {
        // An item with a single product has no other product to switch to, so its key is passed
        // over.
        if (item.AllItems().size() >= 2 && values.HasKey(key)) iapManager.SetSaleItem(item, values.GetJson(key, "{}"));
    }
    // Until the list of objects has been given, an answer changes the sales alone.
    if (!registered) return;
    for (RemoteConfigObject& object : *registered) {
        if (values.HasKey(object.Key())) Populate(object, values);
    }
}

// Checks the kind before reading, so the object's current value serves as fallback just for
// numbers out of range: 3000000000 passes HoldsInt, but an Integer object keeps its number.
void RemoteConfigManager::Populate(RemoteConfigObject& object, const RemoteConfigValues& values) const {
    using Type = RemoteConfigObject::Type;
    const std::string& key = object.Key();
    const auto mismatch = [] { ZelmManager::LogError("Remote config loading data type mismatch!"); };
    switch (object.TypeOfData()) {
        case Type::Boolean:
            if (!values.HoldsBool(key)) return mismatch();
            return object.PopulateWithRemoteData(values.GetBool(key, object.GetDataBool()));
        case Type::Integer:
            if (!values.HoldsInt(key)) return mismatch();
            return object.PopulateWithRemoteData(values.GetInt(key, object.GetDataInt()));
        case Type::Float:
            if (!values.HoldsFloat(key)) return mismatch();
            return object.PopulateWithRemoteData(values.GetFloat(key, object.GetDataFloat()));
        case Type::String:
            if (!values.HoldsText(key)) return mismatch();
            return object.PopulateWithRemoteData(values.GetString(key, object.GetDataString()));
        case Type::Long:
            if (!values.HoldsInt(key)) return mismatch();
            return object.PopulateWithRemoteData(values.GetLong(key, object.GetDataLong()));
        case Type::JSON: {
            // The value may be a nested object or a text that holds one; an array such as [1] is a
            // mismatch.
            const nlohmann::json read = Platform::OutsideJson::Parse(values.GetJson(key, "{}")).value;
            if (!read.is_object()) return mismatch();
            return object.PopulateWithRemoteData(read);
        }
    }
}

}  // namespace Zelmor::Sdk
