/*
 * Runs the start-up of the service layer and is afterwards the facade through which the services
 * are reached. OnCreate sets the connectivity listener, Init stores the game's settings and asks
 * for a connectivity check, and from then on OnUpdate moves currentInitState forward: first
 * advertisements, time and cloud services, then the remaining services, and at last Complete. The
 * waits for connectivity, for the ad network and for the other answers each have a limit, so that
 * a silent service cannot hold start-up for ever. After that, connectivity results and the return
 * from a pause set off new checks.
 */
#include "sdk/ZelmManager.h"

#include "engine/App.h"
#include "platform/CloudServices.h"
#include "platform/Log.h"
#include "platform/ProductStore.h"
#include "sdk/AdjustManager.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/FacebookManager.h"
#include "sdk/FirebaseManager.h"
#include "sdk/GameNotification.h"
#include "sdk/IAPManager.h"
#include "sdk/NotificationManager.h"
#include "sdk/Outcome.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/RemoteConfigObject.h"
#include "sdk/ShareManager.h"
#include "sdk/SocialNetwork.h"
#include "sdk/TimeManager.h"
#include "sdk/Utilities.h"
#include "sdk/ZelmSdkIDs.h"

namespace Zelmor::Sdk {
namespace {

const char* Text(bool value) {
    return value ? "True" : "False";
}

const char* NameOf(TimeManager::DeviceTimeState state) {
    using State = TimeManager::DeviceTimeState;
    switch (state) {
        case State::Unknown: return "Unknown";
        case State::Invalid: return "Invalid";
        case State::Validating: return "Validating";
        case State::Valid: return "Valid";
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // can point out an enumerator that was added without a name.
    return "";
}

const char* NameOf(Platform::CloudServices::State state) {
    using State = Platform::CloudServices::State;
    switch (state) {
        case State::Uninitialised: return "Uninitialized";
        case State::Initialising: return "Initializing";
        case State::Initialised: return "Initialized";
    }
    return "";
}

}  // namespace

/// The services, which live as long as the facade.
struct ZelmManager::Managers {
    // Members are built in the order of their declaration, whatever the order of this list, and
    // destroyed in reverse. The plain data come first, so they outlive the services that are built
    // on them. iapManager and remoteConfig are each given the other, and iapManager is built
    // first, so its constructor must not yet use remoteConfig beyond referring to it.
    explicit Managers(ZelmManager& host)
        : social(host),
          facebookManager(social),
          analytics(adjustManager),
          firebaseManager(host),
          adsManager(host, analytics, adjustManager, firebaseManager),
          iapManager(iapItems, timeManager, remoteConfig),
          remoteConfig(iapManager, remoteConfigObjects) {}

    Sdk::IAPItems iapItems;
    std::optional<std::vector<RemoteConfigObject>> remoteConfigObjects;
    std::vector<GameNotification> notifications;
    ZelmSdkIDs IDS;

    SocialNetwork social;
    Sdk::FacebookManager facebookManager;
    Sdk::AdjustManager adjustManager;
    AnalyticsManager analytics;
    Sdk::FirebaseManager firebaseManager;
    Sdk::AdsManager adsManager;
    Sdk::TimeManager timeManager;
    Sdk::IAPManager iapManager;
    RemoteConfigManager remoteConfig;
    Sdk::ShareManager shareManager;
};

ZelmManager::ZelmManager() : managers(std::make_unique<Managers>(*this)) {}
// Defined here, where Managers is a complete type, which unique_ptr needs in order to delete it.
ZelmManager::~ZelmManager() = default;

void ZelmManager::OnCreate() {
    // A later copy leaves everything to the first.
    if (I.IsAlive()) return Owner().Destroy();
    I = *this;
    Engine::App& app = Engine::App::Current();
    app.Scenes.KeepAcrossScenes(Owner());
    // Until Init passes another level, only errors are written.
    logLevel = LogLevel::Error;

    Platform::Connectivity& connectivity = app.Services.connectivity;
    // Start-up needs a single check; continuous watching begins once that check has ended or timed
    // out.
    connectivity.SetContinuous(false);
    // All of this comes before Init, which may be called before this starts.
    Utilities::CultureFix();
    managers->IDS = ZelmSdkIDs::Load(app.Services.resources / "data", SettingsName);
    // The clamp turns a configured 0 into 1 and 500 into 240.
    if (managers->IDS.SetTargetFramerate)
        app.TargetFrameRate = std::clamp(managers->IDS.AndroidTargetFramerate, 1, 240);
    internetInfo = {};
    // The listener holds a tracked reference, so a result that arrives after the facade has gone
    // is dropped.
    connectivity.SetListener([self = Engine::Ref(this)](bool connected, Platform::Reachability reachability) {
        if (self) self->OnInternetCheckCompleted(connected, reachability);
    });
}

void ZelmManager::OnDestroy() {
    // A surplus copy that OnCreate destroyed must not take away the listener, which belongs to the
    // first.
    if (IsKept()) Engine::Services().connectivity.SetListener({});
}

// Stores the settings and returns at once; OnUpdate does the rest over the following frames. A
// second call, during start-up or after it, is turned away before it can replace any of the stored
// settings.
void ZelmManager::Init(Mode mode, LogLevel level, std::unique_ptr<IAdsExtension> adsExtension, Sdk::IAPItems iapItems,
                       std::optional<std::vector<RemoteConfigObject>> remoteConfigObjects, std::string channelID,
                       std::vector<GameNotification> notifications, bool) {
    if (isInitializing) return LogWaring("SDK is currently initializing.");
    if (HasCompleted()) return LogWaring("SDK has been initialized in past. I dont initialze again");

    logLevel = level;
    managers->notifications = std::move(notifications);
    androidNotificationChannelID = std::move(channelID);
    currentMode = mode;
    adExtension = std::move(adsExtension);
    managers->remoteConfigObjects = std::move(remoteConfigObjects);
    // iapManager was built on this same container, so it is filled before AllProductIds is called
    // below.
    managers->iapItems = std::move(iapItems);
    isInitializing = true;
    isStartupInternetCheck = true;
    currentInitState = InitState::InternetCheck;
    // The flags and the state are set before this call, so that an answer coming during the call
    // itself already counts as the start-up check.
    Engine::Services().connectivity.CheckNow();

    // The prices are fetched alongside start-up: AllAnswered does not ask about them, and Complete
    // does not wait for them.
    Engine::Services().products.FetchProducts(
        managers->iapManager.AllProductIds(),
        [self = Engine::Ref(this)](std::vector<Platform::ProductMetadata> prices) {
            if (self) self->managers->iapManager.OnInitialized(prices);
        });
}

void ZelmManager::OnInternetCheckCompleted(bool isConnected, Platform::Reachability reachability) {
    // Kept before internetInfo is overwritten, to tell at the end whether the connection has
    // changed.
    const bool wasConnected = internetInfo.IsConneceted;
    internetInfo = {isConnected, reachability};
    // After a timeout in OnUpdate this flag is already cleared, so a late answer only updates
    // internetInfo and cannot set the start-up state back.
    if (isStartupInternetCheck) {
        LogVerbose(fmt::format("Startup Internet Check done: connection status -> {}", Text(isConnected)));
        isStartupInternetCheck = false;
        currentInitState = InitState::InternetCheckDone;
        Engine::Services().connectivity.SetContinuous(true);
    }
    // Until start-up has finished, a result only counts as the connection's state.
    if (!HasCompleted()) return;

    if (isConnected) {
        // The game's own reader may have started the core while the connection was down; the remote
        // configuration still has to be listened to and asked for, or the sales would never come.
        const bool cloudDown = Engine::Services().cloud.GetState() == Platform::CloudServices::State::Uninitialised;
        const bool unheard = !managers->remoteConfig.IsInitialized;
        // The test for a running routine keeps a second one from starting beside it when
        // connectivity results follow each other quickly.
        if ((cloudDown || unheard) && !cloudStart.IsRunning()) cloudStart = Start(StartCloudServices());
        using State = TimeManager::DeviceTimeState;
        const State time = managers->timeManager.LocalDeviceTimeState();
        // Validating is included, so a check begun on a lost connection does not hold up a new
        // one; TimeManager counts checks that overlap. A verdict of Valid or Invalid is not
        // renewed here.
        if (time == State::Unknown || time == State::Validating) CheckTime();
    }
    // A result that repeats the last one raises no event.
    if (isConnected != wasConnected) InternetStatusChanged.Invoke(isConnected);
}

void ZelmManager::OnHeldUpdate() {
    // What closes the advertisement lets the time go, and is handled in the frame that follows, as ever.
    if (Engine::App::Current().IsTimeHeld()) managers->adsManager.OnUpdate();
}

// Drives start-up from state to state. The blocks are tested in order within one frame, so a
// connectivity timeout leads straight on into SDKLoad1, while the time spent in a load step is
// counted from the next frame.
void ZelmManager::OnUpdate() {
    if (!IsKept()) return;
    const float frameTime = Engine::DeltaTime();
    if (isInitializing && currentInitState == InitState::InternetCheck && isStartupInternetCheck) {
        checkTimeout += frameTime;
        if (checkTimeout >= InternetCheckLimit) {
            LogVerbose("Startup Internet Check timeout: connection status -> false");
            LogError("The connectivity check has not answered; start-up goes on offline");
            internetInfo = {};
            isStartupInternetCheck = false;
            currentInitState = InitState::InternetCheckDone;
            Engine::Services().connectivity.SetContinuous(true);
            // This lets SDKLoad2 end as soon as the ad network has answered or been given up,
            // without waiting for the other services.
            error = true;
            checkTimeout = 0;
        }
    }
    if (isInitializing && currentInitState == InitState::InternetCheckDone) {
        // The state and stepTime are set before FirstLoadStep, because OnAdsReady accepts only
        // SDKLoad1 and would ignore an ad network that answers during that call.
        currentInitState = InitState::SDKLoad1;
        stepTime = 0;
        OnInitInternetCheckDone.Invoke(internetInfo.IsConneceted);
        FirstLoadStep();
    } else if (isInitializing && currentInitState == InitState::SDKLoad1) {
        if ((stepTime += frameTime) >= ServiceAnswerLimit) {
            LogError("The ad network has not answered; start-up goes on without it");
            // Set before OnAdsReady and counted as an answer by AllAnswered, so that SDKLoad2 does
            // not wait for the ad network a second time.
            adsGivenUp = true;
            OnAdsReady();
        }
    } else if (isInitializing && currentInitState == InitState::SDKLoad2) {
        stepTime += frameTime;
        if (error && (managers->adsManager.IsInitialized || adsGivenUp)) {
            currentInitState = InitState::SDKLoadDone;
            OnInitSdkLoadStep2Done.Invoke();
            // Completion follows in the next frame.
            return;
        }
        std::string missing;
        // The names are gathered for the message below, so that a timeout tells which services
        // were silent.
        const bool answered = AllAnswered(&missing);
        if (answered || stepTime >= ServiceAnswerLimit) {
            if (!answered) LogError("Start-up goes on without an answer from " + missing);
            OnInitSdkLoadStep2Done.Invoke();
            currentInitState = InitState::SDKLoadDone;
        }
    }
    // This is tested apart from the chain above, so that an ordinary end of SDKLoad2 is completed
    // in the same frame.
    if (isInitializing && currentInitState == InitState::SDKLoadDone) Complete();

    // These two run in each frame of the kept facade, whatever state start-up is in.
    managers->iapManager.ApplyWaitingSales();
    managers->adsManager.OnUpdate();
}

// Starts the cloud services, the time check and the ad network side by side. Only the ad network
// moves start-up on, through OnAdsReady; the other two are asked about later by AllAnswered.
void ZelmManager::FirstLoadStep() {
    NotificationManager::Init(androidNotificationChannelID, managers->notifications);
    cloudStart = Start(StartCloudServices());
    // The callback notes that a check has ended with an answer, whatever the state it left, so a
    // time service that cannot be reached does not delay start-up either.
    Start(managers->timeManager.ValidateTime([this](TimeManager::DeviceTimeState) { hasTimeManagerCallback = true; }));
    const ZelmSdkIDs& ids = managers->IDS;
    // The ad extension is only lent here; the facade goes on owning it.
    managers->adsManager.Init(currentMode, ids.AdsSdkKey, ids.InterstitialTimes, ids.AndroidInterstitialUnitID,
                              ids.AndroidRewardedUnitID, ids.AndroidBannerUnitID, ids.BannerPosition,
                              ids.BannerBackgroundColor, adExtension.get(), [this] { OnAdsReady(); });
}

void ZelmManager::OnAdsReady() {
    // An ad network that answers after start-up gave up on it changes nothing here.
    if (!isInitializing || currentInitState != InitState::SDKLoad1) return;
    // With the state moved first, a repeated call, even from a handler of the event below, ends at
    // the test above.
    currentInitState = InitState::SDKLoad2;
    stepTime = 0;
    OnInitSdkLoadStep1Done.Invoke();
    SecondLoadStep();
}

// Starts the services that wait for the ad network's turn to be over. adjustManager and
// facebookManager are not in the list of AllAnswered, so start-up does not wait for these two.
void ZelmManager::SecondLoadStep() {
    const bool test = currentMode == Mode::Test;
    managers->adjustManager.Init(
        managers->IDS, test ? Sdk::AdjustManager::Environment::Sandbox : Sdk::AdjustManager::Environment::Production,
        test ? Sdk::AdjustManager::LogLevel::Info : Sdk::AdjustManager::LogLevel::Error);
    managers->analytics.Init(managers->IDS.AnalyticsAndroidID, managers->IDS.AnalyticsIosAppID);
    managers->facebookManager.Init();
    managers->firebaseManager.Init();
}

// Tells whether each listed service has answered, be it with success or failure. The names of the
// silent ones are appended to `missing`, for instance "the ad network, the time service"; a null
// `missing` is allowed.
bool ZelmManager::AllAnswered(std::string* missing) const {
    const auto& cloud = Engine::Services().cloud;
    // Remote configuration is waited for only where it was asked for.
    const bool configuration = !internetInfo.IsConneceted ||
                               cloud.GetState() != Platform::CloudServices::State::Initialised ||
                               !remoteConfigRequested || managers->remoteConfig.HasInitCallback;
    // Offline, or where sign-in failed before anything was requested, `configuration` is true and
    // adds no wait.
    const std::pair<const char*, bool> services[] = {
        {"the ad network", managers->adsManager.IsInitialized || adsGivenUp},
        {"the impressions service", managers->firebaseManager.IsInitialized()},
        {"the analytics service", managers->analytics.HasAnswered()},
        {"the cloud services", servicesAnswered},
        {"the time service", hasTimeManagerCallback},
        {"the remote configuration", configuration},
    };
    bool all = true;
    for (const auto& [name, answered] : services) {
        if (answered) continue;
        // `all` is still true at the first silent service, so no comma goes before its name.
        if (missing) *missing += (all ? "" : ", ") + std::string(name);
        all = false;
    }
    return all;
}

void ZelmManager::Complete() {
    // The state is final before the events below go out, so their handlers already find
    // IsInitialized true.
    currentInitState = InitState::Finished;
    isInitializing = false;
    LogVerbose("SDK Initialization completed. RESULT:");
    LogVerbose(fmt::format("Is Inited ANALYTICS: {}", Text(managers->analytics.isInitialized)));
    LogVerbose(fmt::format("Is Inited SOCIAL: {}", Text(managers->facebookManager.IsInitialized())));
    LogVerbose(fmt::format("Is Inited IMPRESSIONS: {}", Text(managers->firebaseManager.IsInitialized())));
    LogVerbose(fmt::format("Is Inited ADS: {}", Text(managers->adsManager.IsInitialized)));
    LogVerbose(fmt::format("Is Inited ATTRIBUTION: {}", Text(managers->adjustManager.IsInitialized)));
    LogVerbose(fmt::format("Is Inited SERVICES: {}", NameOf(Engine::Services().cloud.GetState())));
    LogVerbose(fmt::format("Is Inited REMOTE CONFIG: {}", Text(managers->remoteConfig.HasInitCallback)));
    LogVerbose(fmt::format("Time Manager, Local device server validated state: {}",
                           NameOf(managers->timeManager.LocalDeviceTimeState())));
    // Raised even without a change, since OnInternetCheckCompleted holds this event back during
    // start-up; listeners get their first value here.
    InternetStatusChanged.Invoke(internetInfo.IsConneceted);
    InitializationCompleted.Invoke();
}

// Starts the cloud core, signs in where needed and then asks for the remote configuration, looking
// at each Outcome once a frame. It runs in the first load step and again from
// OnInternetCheckCompleted when the connection returns with the core down or the configuration not
// yet set up.
Engine::Routine ZelmManager::StartCloudServices() {
    LogVerbose("Services initialisation started");
    // A failure is an answer as well: without this flag AllAnswered would keep start-up waiting
    // until ServiceAnswerLimit.
    const auto fail = [this](std::string_view why) {
        servicesAnswered = true;
        LogError(fmt::format("Services initialisation failed: {}", why));
    };
    if (!internetInfo.IsConneceted) co_return fail("No Internet Connection");

    Platform::CloudServices& cloud = Engine::Services().cloud;
    const Outcome started;
    cloud.Initialise(currentMode == Mode::Production ? "production" : "development", started.Receiver());
    while (!started.HasCome()) co_await Engine::NextFrame;
    if (started.Failure()) co_return fail(*started.Failure());
    LogVerbose("Services initialisation succeeded");

    // The player may be signed in already, and then the request and its wait are left out.
    if (!cloud.IsSignedIn()) {
        const Outcome signedIn;
        cloud.SignInAnonymously(signedIn.Receiver());
        while (!signedIn.HasCome()) co_await Engine::NextFrame;
        if (signedIn.Failure()) co_return fail(*signedIn.Failure());
        LogVerbose("Services sign-in succeeded");
    }
    managers->remoteConfig.Init();
    managers->remoteConfig.LoadRemoteConfig();
    // Set only once the load has been asked for. No wait lies between this and servicesAnswered,
    // so OnUpdate cannot find the cloud services answered while the request is still unmarked.
    remoteConfigRequested = true;
    servicesAnswered = true;
}

void ZelmManager::CheckTime() {
    Start(managers->timeManager.ValidateTime({}));
}

void ZelmManager::OnApplicationPause(bool paused) {
    // Before start-up has completed, pauses are ignored, so nothing is scheduled and no extra time
    // check is started.
    if (!IsKept() || !HasCompleted()) return;
    if (paused) {
        // Handlers come before the loop, so that what they change in the notifications is still
        // taken into the schedule.
        OnBeforeScheduleNotifications.Invoke();
        for (const GameNotification& notification : managers->notifications) notification.Schedule();
    } else {
        // The device's clock may have been changed while the game was away. Until this check ends,
        // HasServerTime is false and the server time getters return their fallback values.
        CheckTime();
        NotificationManager::RemoveAllNotifications();
    }
}

// Already true in SDKLoadDone, one state ahead of IsInitialized, which asks for Finished. Init
// relies on it to refuse a second start.
bool ZelmManager::HasCompleted() const {
    return currentInitState == InitState::SDKLoadDone || currentInitState == InitState::Finished;
}

// Each state has a fixed mark and nothing is measured within it: the whole wait for the ad network
// reads 40, and the wait for the remaining answers reads 60.
int ZelmManager::GetInitializationProgress() const {
    switch (currentInitState) {
        case InitState::InternetCheck: return 5;
        case InitState::InternetCheckDone: return 10;
        case InitState::SDKLoad1: return 40;
        case InitState::SDKLoad2: return 60;
        case InitState::SDKLoadDone: return 90;
        case InitState::Finished: return 100;
        case InitState::None: return 0;
    }
    return 0;
}

bool ZelmManager::IsInitialized() const {
    return currentInitState == InitState::Finished && !isInitializing;
}
bool ZelmManager::IsInitializing() const {
    return isInitializing;
}
ZelmManager::InitState ZelmManager::CurrentInitState() const {
    return currentInitState;
}
ZelmManager::InternetState ZelmManager::InternetInfo() const {
    return internetInfo;
}

// The services are created with the facade, so this reference and those of the accessors below can
// be taken before Init and hold as long as the facade lives.
AdsManager& ZelmManager::AdsManager() {
    return managers->adsManager;
}
AnalyticsManager& ZelmManager::Analytics() {
    return managers->analytics;
}
FacebookManager& ZelmManager::FacebookManager() {
    return managers->facebookManager;
}
AdjustManager& ZelmManager::AdjustManager() {
    return managers->adjustManager;
}
IAPManager& ZelmManager::IAPManager() {
    return managers->iapManager;
}
RemoteConfigManager& ZelmManager::RemoteConfig() {
    return managers->remoteConfig;
}
FirebaseManager& ZelmManager::FirebaseManager() {
    return managers->firebaseManager;
}
TimeManager& ZelmManager::TimeManager() {
    return managers->timeManager;
}
ShareManager& ZelmManager::ShareManager() {
    return managers->shareManager;
}

void ZelmManager::ShareScreenshot(const std::string& screenshotPath, const std::string& textTitle,
                                  const std::string& textMessage, std::function<void(bool)> callback) {
    managers->shareManager.ShareFile(textTitle, textMessage, screenshotPath, std::move(callback));
}

// The texts are taken by value because the routine goes on after the call has returned, when the
// caller's own strings may be gone.
Engine::Routine ZelmManager::TakeScreenshotAndShare(std::string textTitle, std::string textMessage,
                                                    std::function<void(bool)> callback) {
    // What the player sees is the frame after the one that asked.
    co_await Engine::NextFrame;
    const std::filesystem::path file = Engine::Services().cache / "shared.png";
    std::error_code error;
    // Passing `error` keeps a failure here from throwing; whether the save below succeeds is what
    // decides.
    std::filesystem::create_directories(file.parent_path(), error);
    if (!Engine::App::Current().SaveScreenshot(file)) {
        if (callback) callback(false);
        co_return;
    }
    ShareScreenshot(file.string(), textTitle, textMessage, std::move(callback));
}
SocialNetwork& ZelmManager::Social() {
    return managers->social;
}
IAPItems& ZelmManager::IAPItems() {
    return managers->iapItems;
}
std::vector<RemoteConfigObject>* ZelmManager::RemoteConfigObjects() {
    // Null stands for no list at all, which differs from a list that is empty.
    return managers->remoteConfigObjects ? &*managers->remoteConfigObjects : nullptr;
}
const ZelmSdkIDs& ZelmManager::IDS() const {
    return managers->IDS;
}
bool ZelmManager::IsInterstitalSandboxTesting() const {
    return managers->IDS.SandboxIntestitialTesting;
}
const std::string& ZelmManager::GetAppleStoreID() const {
    return managers->IDS.AppleStoreID;
}

// The pointer leads into the stored container, so it must not be kept across a change to that
// container, such as Init storing the game's items.
IAPItem* ZelmManager::GetIAPItemByKey(std::string_view id) {
    for (auto& [key, item] : managers->iapItems) {
        if (key == id) return &item;
    }
    LogError(fmt::format("Returning NULL! Can't find iap item with ID: {}", id));
    return nullptr;
}

RemoteConfigObject* ZelmManager::GetRemoteConfigObjectByKey(std::string_view key) {
    // A game without remote configuration objects is no error, so this way out logs nothing,
    // unlike an unknown key below.
    if (!managers->remoteConfigObjects) return nullptr;
    for (RemoteConfigObject& object : *managers->remoteConfigObjects) {
        if (object.Key() == key) return &object;
    }
    LogError(fmt::format("Returning NULL! Can't find remote config object with key: {}", key));
    return nullptr;
}

// The pointer leads into the vector of notifications and no longer holds once that vector is
// replaced or grows.
GameNotification* ZelmManager::GetNotificationByID(int id) {
    for (GameNotification& notification : managers->notifications) {
        if (notification.Id() == id) return &notification;
    }
    LogError(fmt::format("Returning NULL! Can't find notification with ID: {}", id));
    return nullptr;
}

void ZelmManager::ReloadRewardedAd() {
    managers->adsManager.LoadRewardedAd();
}

void ZelmManager::ReloadInterstitialAd() {
    managers->adsManager.LoadInterstitial();
}

void ZelmManager::LogVerbose(std::string_view message) {
    // The message is passed as an argument and not as the format, so braces in it, as in a quoted
    // JSON answer, are written as they stand.
    if (logLevel == LogLevel::Verbose) Platform::Log::Info("[ZELMManager]: {}", message);
}

void ZelmManager::LogWaring(std::string_view message) {
    // Warnings appear at any level but Error, so at that level a getter without server time falls
    // back silently.
    if (logLevel != LogLevel::Error) Platform::Log::Warning("[ZELMManager]: {}", message);
}

void ZelmManager::LogError(std::string_view message) {
    // Errors are written whatever the level, also before Init.
    Platform::Log::Error("[ZELMManager]: {}", message);
}

}  // namespace Zelmor::Sdk
