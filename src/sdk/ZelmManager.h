#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/Connectivity.h"
#include "sdk/AdsManager.h"
#include "sdk/GameNotification.h"
#include "sdk/IAPItem.h"
#include "sdk/RemoteConfigObject.h"

namespace Zelmor::Sdk {

class AdjustManager;
class AnalyticsManager;
class FacebookManager;
class FirebaseManager;
class IAPManager;
class RemoteConfigManager;
class ShareManager;
class SocialNetwork;
class TimeManager;
struct ZelmSdkIDs;

enum class Mode { Test = 0, Production = 1 };

/// The one way into the service layer. It starts every outside service in a fixed order, a step a frame,
/// reports how far it has got, and follows the connection afterwards. A service that does not answer is given up
/// after a few seconds, so that start-up always finishes.
class ZelmManager : public Engine::Component {
public:
    using Mode = Sdk::Mode;
    enum class LogLevel { Error = 0, Waring = 1, Verbose = 2 };
    enum class InitState { None = 0, InternetCheck, InternetCheckDone, SDKLoad1, SDKLoad2, SDKLoadDone, Finished };

    struct InternetState {
        bool IsConneceted = false;
        Platform::Reachability networkReachability = Platform::Reachability::NotReachable;
    };

    /// The settings that it reads, from data/ZelmSDKID.json.
    static constexpr const char* SettingsName = "ZelmSDKID";
    /// Seconds of play that start-up waits for the first connectivity check.
    static constexpr float InternetCheckLimit = 2;
    /// Seconds of play that start-up waits for the services of one step before it goes on without them.
    static constexpr float ServiceAnswerLimit = 5;

    /// Empty until the first facade has been created.
    static inline Engine::Ref<ZelmManager> I;

    ZelmManager();
    ~ZelmManager() override;

    /// Starts start-up with the extension, the catalogue, the remote-configuration objects and the notifications
    /// for the run; refused with a warning while it runs or once it has finished.
    void Init(Mode mode, LogLevel logLevel, std::unique_ptr<IAdsExtension> adsExtension, Sdk::IAPItems iapItems,
              std::optional<std::vector<RemoteConfigObject>> remoteConfigObjects,
              std::string androidNotificationChannelID, std::vector<GameNotification> notifications,
              bool showDebugConsoleByDefault);

    /// Start-up has finished, right after InternetStatusChanged.
    Engine::Event<> InitializationCompleted;
    /// The connection at the end of start-up, and each change after it.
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
    /// The social network's service, which the game's own start-up of it shares.
    SocialNetwork& Social();
    Sdk::IAPItems& IAPItems();
    /// Null if none were given.
    std::vector<RemoteConfigObject>* RemoteConfigObjects();
    const ZelmSdkIDs& IDS() const;
    bool IsInterstitalSandboxTesting() const;
    const std::string& GetAppleStoreID() const;

    /// The item under that key, or null after an error log.
    IAPItem* GetIAPItemByKey(std::string_view id);
    RemoteConfigObject* GetRemoteConfigObjectByKey(std::string_view key);
    GameNotification* GetNotificationByID(int id);

    /// Shares a picture already saved.
    void ShareScreenshot(const std::string& screenshotPath, const std::string& textTitle,
                         const std::string& textMessage, std::function<void(bool shared)> callback);
    /// Captures the screen as the next frame is drawn into "shared.png" in the cache, over the last one, and
    /// shares it. The caller starts it.
    Engine::Routine TakeScreenshotAndShare(std::string textTitle, std::string textMessage,
                                           std::function<void(bool shared)> callback);

    void ReloadRewardedAd();
    void ReloadInterstitialAd();

    /// The service layer's log, "[ZELMManager]: message". Verbose lines are written only at the Verbose level,
    /// warnings at Waring or Verbose, errors always, with or without a facade.
    static void LogVerbose(std::string_view message);
    static void LogWaring(std::string_view message);
    static void LogError(std::string_view message);

    /// What the connectivity check found.
    void OnInternetCheckCompleted(bool isConnected, Platform::Reachability reachability);

    void OnCreate() override;
    void OnUpdate() override;
    /// An advertisement that holds the game's time is heard of as it opens.
    void OnHeldUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Managers;

    static inline LogLevel logLevel = LogLevel::Error;

    bool IsKept() const { return I == this; }
    bool HasCompleted() const;
    void FirstLoadStep();
    void OnAdsReady();
    void SecondLoadStep();
    /// Whether every service of the second step has answered; otherwise names those that have not.
    bool AllAnswered(std::string* missing = nullptr) const;
    void Complete();
    /// Starts the cloud services, signs the player in and asks for the remote configuration.
    Engine::Routine StartCloudServices();
    void CheckTime();

    std::unique_ptr<Managers> managers;
    Mode currentMode = Mode::Production;
    InitState currentInitState = InitState::None;
    std::unique_ptr<IAdsExtension> adExtension;
    std::string androidNotificationChannelID;
    bool isStartupInternetCheck = true;
    bool servicesAnswered = false, remoteConfigRequested = false, hasTimeManagerCallback = false;
    bool isInitializing = false;
    /// Start-up went on without the ad network.
    bool adsGivenUp = false;
    InternetState internetInfo;
    /// The start-up connectivity check timed out.
    bool error = false;
    float checkTimeout = 0, stepTime = 0;
    Engine::RoutineHandle cloudStart;
};

}  // namespace Zelmor::Sdk
