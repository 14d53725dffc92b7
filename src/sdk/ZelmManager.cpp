// A first cut that finishes start-up at once; the real machine replaces it.
#include "sdk/ZelmManager.h"

#include "platform/Log.h"

namespace Zelmor::Sdk {

struct ZelmManager::Services {
    Sdk::AdsManager ads;
    Sdk::IAPItems items;
    std::unique_ptr<IAdsExtension> extension;
    InitState state = InitState::None;
};

ZelmManager::ZelmManager() : services(std::make_unique<Services>()) {}
ZelmManager::~ZelmManager() = default;

void ZelmManager::OnCreate() {
    if (!I) I = this;
}
void ZelmManager::OnStart() {}
void ZelmManager::OnDestroy() {}
void ZelmManager::OnApplicationPause(bool) {}

void ZelmManager::Init(Mode, LogLevel, std::unique_ptr<IAdsExtension> adsExtension, Sdk::IAPItems iapItems,
                       std::optional<std::vector<RemoteConfigObject>>, std::string, std::vector<GameNotification>,
                       bool) {
    services->extension = std::move(adsExtension);
    services->items = std::move(iapItems);
    services->state = InitState::InternetCheck;
}

void ZelmManager::OnUpdate() {
    if (services->state == InitState::None || services->state == InitState::Finished) return;
    services->state = InitState::Finished;
    InternetStatusChanged.Invoke(true);
    InitializationCompleted.Invoke();
}

int ZelmManager::GetInitializationProgress() const {
    return services->state == InitState::Finished ? 100 : services->state == InitState::None ? 0 : 5;
}
bool ZelmManager::IsInitialized() const {
    return services->state == InitState::Finished;
}
bool ZelmManager::IsInitializing() const {
    return services->state != InitState::None && services->state != InitState::Finished;
}
ZelmManager::InitState ZelmManager::CurrentInitState() const {
    return services->state;
}
ZelmManager::InternetState ZelmManager::InternetInfo() const {
    return {true, Platform::Reachability::ViaLocalAreaNetwork};
}
AdsManager& ZelmManager::AdsManager() {
    return services->ads;
}
IAPItems& ZelmManager::IAPItems() {
    return services->items;
}

IAPItem* ZelmManager::GetIAPItemByKey(std::string_view id) {
    for (auto& [key, item] : services->items) {
        if (key == id) return &item;
    }
    LogError(fmt::format("Returning NULL! Can't find iap item with ID: {}", id));
    return nullptr;
}

void ZelmManager::LogVerbose(std::string_view) {}
void ZelmManager::LogWaring(std::string_view) {}
void ZelmManager::LogError(std::string_view message) {
    Platform::Log::Error("[ZELMManager]: {}", message);
}

}  // namespace Zelmor::Sdk
