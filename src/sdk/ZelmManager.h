#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/Connectivity.h"
#include "sdk/AdsManager.h"
#include "sdk/IAPItem.h"

namespace Zelmor::Sdk {

class AdjustManager;
class AnalyticsManager;
class FacebookManager;
class FirebaseManager;
class GameNotification;
class IAPManager;
class RemoteConfigManager;
class RemoteConfigObject;
class ShareManager;
class TimeManager;
struct ZelmSdkIDs;

enum class Mode { Test = 0, Production = 1 };

/// The one way into the service layer. It starts every outside service in a fixed order, a step a frame,
/// reports how far it has got, and follows the connection afterwards.
class ZelmManager : public Engine::Component {
public:
    using Mode = Sdk::Mode;
    enum class LogLevel { Error = 0, Waring = 1, Verbose = 2 };
    enum class InitState { None = 0, InternetCheck, InternetCheckDone, SDKLoad1, SDKLoad2, SDKLoadDone, Finished };

    struct InternetState {
        bool IsConneceted = false;
        Platform::Reachability networkReachability = Platform::Reachability::NotReachable;
    };

    /// Empty until the first facade has been created.
    static inline Engine::Ref<ZelmManager> I;

    ZelmManager();
    ~ZelmManager() override;

    /// Takes the extension, the catalogue, the remote-configuration objects and the notifications for the run.
    void Init(Mode mode, LogLevel logLevel, std::unique_ptr<IAdsExtension> adsExtension, Sdk::IAPItems iapItems,
              std::optional<std::vector<RemoteConfigObject>> remoteConfigObjects,
              std::string androidNotificationChannelID, std::vector<GameNotification> notifications,
              bool showDebugConsoleByDefault);

    Engine::Event<> InitializationCompleted;
    Engine::Event<bool> InternetStatusChanged;
    Engine::Event<> OnBeforeScheduleNotifications;
    Engine::Event<bool> OnInitInternetCheckDone;
    Engine::Event<> OnInitSdkLoadStep1Done;
    Engine::Event<> OnInitSdkLoadStep2Done;

    /// 5, 10, 40, 60, 90 and 100 percent for InternetCheck to Finished; 0 before.
    int GetInitializationProgress() const;
    bool IsInitialized() const;
    bool IsInitializing() const;
    InitState CurrentInitState() const;
    InternetState InternetInfo() const;

    Sdk::AdsManager& AdsManager();
    AnalyticsManager& Analytics();
    Sdk::FacebookManager& FacebookManager();
    Sdk::AdjustManager& AdjustManager();
    Sdk::IAPManager& IAPManager();
    RemoteConfigManager& RemoteConfig();
    Sdk::FirebaseManager& FirebaseManager();
    Sdk::TimeManager& TimeManager();
    Sdk::ShareManager& ShareManager();
    Sdk::IAPItems& IAPItems();
    std::vector<RemoteConfigObject>* RemoteConfigObjects();
    const ZelmSdkIDs& IDS() const;

    /// The item under that key, or null after an error log.
    IAPItem* GetIAPItemByKey(std::string_view id);
    RemoteConfigObject* GetRemoteConfigObjectByKey(std::string_view key);
    GameNotification* GetNotificationByID(int id);

    void ReloadRewardedAd();
    void ReloadInterstitialAd();

    /// The service layer's log, "[ZELMManager]: message", filtered by the log level.
    static void LogVerbose(std::string_view message);
    static void LogWaring(std::string_view message);
    static void LogError(std::string_view message);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace Zelmor::Sdk
