/*
 * Boots the game in a fixed order: language, background load of the next scene, then the service
 * layer with its catalogue of products. When the service layer reports that it is ready,
 * ZelmInitializationCompleted updates the save and starts StartScene, which checks the connection
 * once a second and then lets the loaded scene in. The scene to load depends on TermsAgreed, which
 * is read before the completion handler sets it.
 */
#include "game/shell/SdksInitialization.h"

#include "game/services/AdsExtension.h"
#include "game/shell/ConnectionPopup.h"
#include "game/shell/Splash.h"
#include "game/shell/TimeManipulationPopup.h"
#include "game/shop/InAppPurchaseRewards.h"
#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "platform/Connectivity.h"
#include "platform/Device.h"
#include "sdk/GameNotification.h"
#include "sdk/RemoteConfigObject.h"
#include "sdk/TimeManager.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Zelmor::Sdk::IAPItem;
using Zelmor::Sdk::ZelmManager;
using Type = IAPItem::ProductType;
using Reward = void (InAppPurchaseRewards::*)();

// One row of the catalogue. The reward is a pointer to a member function, which lets the whole
// table be constexpr; several products may share one, as the six leave-table offers do.
struct Product {
    const char* key;
    Type type;
    Reward reward;
    bool hasSale = false;
};

using S = SdksInitialization;
using R = InAppPurchaseRewards;

/// In the order in which the catalogue is walked.
constexpr Product Catalogue[] = {
    {S::blackjackChip1, Type::Consumable, &R::RewardChip1, true},
    {S::blackjackChip2, Type::Consumable, &R::RewardChip2, true},
    {S::blackjackChip3, Type::Consumable, &R::RewardChip3, true},
    {S::blackjackChip4, Type::Consumable, &R::RewardChip4, true},
    {S::blackjackChip5, Type::Consumable, &R::RewardChip5, true},
    {S::blackjackChip6, Type::Consumable, &R::RewardChip6, true},
    {S::blackjackChip7, Type::Consumable, &R::RewardChip7, true},
    {S::blackjackChip8, Type::Consumable, &R::RewardChip8},
    {S::blackjackVipUpgrade1, Type::Consumable, &R::RewardVipUpgrade1},
    {S::blackjackVipUpgrade2, Type::Consumable, &R::RewardVipUpgrade2},
    {S::blackjackVipUpgrade3, Type::Consumable, &R::RewardVipUpgrade3},
    {S::blackjackVipUpgrade4, Type::Consumable, &R::RewardVipUpgrade4},
    {S::blackjackVipUpgrade5, Type::Consumable, &R::RewardVipUpgrade5},
    {S::blackjackVipUpgrade6, Type::Consumable, &R::RewardVipUpgrade6},
    {S::blackjackVipUpgrade7, Type::Consumable, &R::RewardVipUpgrade7},
    {S::blackjackVipUpgrade8, Type::Consumable, &R::RewardVipUpgrade8},
    {S::blackjackRules, Type::NonConsumable, &R::RewardRules},
    {S::blackjackPiggy, Type::Consumable, &R::RewardPiggy},
    {S::blackjackWheel, Type::Consumable, &R::RewardLuckyWheel},
    {S::blackjackLuckyWheelBundle, Type::Consumable, &R::RewardLuckyWheelBundle},
    {S::blackjackStarterPack, Type::Consumable, &R::RewardStarterPack},
    {S::blackjackNoAds, Type::NonConsumable, &R::RewardNoAds},
    {S::blackjackGolden, Type::Consumable, &R::RewardGolden},
    {S::blackjackMission1, Type::Consumable, &R::RewardMission1},
    {S::blackjackMission2, Type::Consumable, &R::RewardMission2},
    {S::blackjackMission3, Type::Consumable, &R::RewardMission3},
    {S::blackjackAccessPack, Type::Consumable, &R::RewardAccessPack},
    {S::blackjackVipBundleSmall, Type::Consumable, &R::RewardVipBundleSmall},
    {S::blackjackVipBundleMedium, Type::Consumable, &R::RewardVipBundleMedium},
    {S::blackjackVipBundleLarge, Type::Consumable, &R::RewardVipBundleLarge},
    {S::blackjackLeaveTableOffer1, Type::Consumable, &R::RewardLeaveTableOffer},
    {S::blackjackLeaveTableOffer2, Type::Consumable, &R::RewardLeaveTableOffer},
    {S::blackjackLeaveTableOffer3, Type::Consumable, &R::RewardLeaveTableOffer},
    {S::blackjackLeaveTableOffer4, Type::Consumable, &R::RewardLeaveTableOffer},
    {S::blackjackLeaveTableOffer5, Type::Consumable, &R::RewardLeaveTableOffer},
    {S::blackjackLeaveTableOffer6, Type::Consumable, &R::RewardLeaveTableOffer},
};

/// The device's languages, by their ISO 639-1 codes, in the order of the saved index.
constexpr std::array<std::string_view, 9> LanguageCodes{"en", "sk", "de", "pt", "fr", "it", "es", "tr", "ru"};

// Turns the table into the items that the service layer takes. Each item's reward calls its row's
// member function on one shared InAppPurchaseRewards object.
Zelmor::Sdk::IAPItems MakeCatalogue() {
    // The rewards outlive the splash: the catalogue keeps them.
    const auto rewards = std::make_shared<InAppPurchaseRewards>();
    Zelmor::Sdk::IAPItems items;
    for (const Product& product : Catalogue) {
        std::vector<std::string> sales;
        // A product on sale gets a second id made from its key: "blackjack.chips1" gives
        // "blackjack.chips1.sale1". The others pass an empty list.
        if (product.hasSale) sales.push_back(fmt::format("{}.sale1", product.key));
        IAPItem item(product.type, product.key, std::move(sales));
        // The shared pointer is captured by value, so the rewards object lives as long as the last
        // item that refers to it.
        item.SetReward([rewards, reward = product.reward] { ((*rewards).*reward)(); });
        items.emplace_back(product.key, std::move(item));
    }
    return items;
}

}  // namespace

void SdksInitialization::OnStart() {
    Log::Info("Initing SDK...");
    Log::Info("Internet state: unknown");
    // A first run takes the desktop's language. Later runs have their saved one, which every lobby and table applies
    // as it starts; it is applied here already so that the splash speaks it too.
    if (!SaveSystem::Instance->TermsAgreed) {
        SetLanguage();
    } else {
        ApplySavedLanguage();
    }
    // Comes before the service layer starts, because StartScene gives up at once if no scene has
    // been preloaded.
    PreloadScene();
    InitZelmorSDK();
}

void SdksInitialization::OnDestroy() {
    // The service layer may be gone already when this scene is torn down. If it is still there,
    // the handlers must go, since they are bound to this object.
    if (!ZelmManager::I) return;
    ZelmManager::I->InitializationCompleted.Remove(this);
    ZelmManager::I->InternetStatusChanged.Remove(this);
    ZelmManager::I->OnBeforeScheduleNotifications.Remove(this);
}

void SdksInitialization::SetLanguage() {
    SaveSystem& save = *SaveSystem::Instance;
    const std::string device = Services().device.Language();
    // Only the first two characters count, so "de-AT" becomes "de" and gives index 2. A language
    // that is not in the list leaves the saved index as it was.
    if (const auto known = std::ranges::find(LanguageCodes, device.substr(0, 2)); known != LanguageCodes.end()) {
        // This index is later looked up in GameEconomy::ListOfStringLanguage, so both lists must
        // keep the same order.
        save.Language = static_cast<int32_t>(known - LanguageCodes.begin());
    }
    ApplySavedLanguage();
}

void SdksInitialization::ApplySavedLanguage() {
    const int32_t index = SaveSystem::Instance->Language;
    // An index out of range keeps the language now in use, as does a name for which no texts are
    // present.
    if (index < 0 || index >= std::ssize(GameEconomy::ListOfStringLanguage)) return;
    const std::string_view name = GameEconomy::ListOfStringLanguage[index];
    Localisation& texts = App::Current().Localisation;
    if (std::ranges::count(texts.Languages(), name) > 0) texts.SetLanguage(name);
}

void SdksInitialization::PreloadScene() {
    // A first run goes straight to the table and later ones to the lobby.
    Start(LoadingScene(SaveSystem::Instance->TermsAgreed ? "Menu" : "Gameplay"));
}

// The name is taken by value so that the routine owns it; a reference could outlive the caller's
// temporary string.
Routine SdksInitialization::LoadingScene(std::string sceneName) {
    App::Current().Scenes.Preload(sceneName);
    PreloadedScene = std::move(sceneName);
    // The wait ends with this scene, when the preloaded one comes in.
    for (;;) co_await NextFrame;
}

void SdksInitialization::InitZelmorSDK() {
    ZelmManager& services = *ZelmManager::I;
    // The handlers are added before Init, so that nothing it reports while starting up is missed.
    services.InitializationCompleted.Add(this, &SdksInitialization::ZelmInitializationCompleted);
    services.InternetStatusChanged.Add(this, &SdksInitialization::InternetChanged);
    services.OnBeforeScheduleNotifications.Add(this, &SdksInitialization::I_OnBeforeScheduleNotifications);
    services.Init(ZelmManager::Mode::Production, ZelmManager::LogLevel::Error, std::make_unique<AdsExtension>(),
                  MakeCatalogue(), std::nullopt, "Blackjack", {}, true);
    Get<ConnectionPopup>()->SetEnabled(true);
}

void SdksInitialization::InternetChanged(bool isConnected) {
    Log::Info("Internet state: {}", isConnected ? "True" : "False");
}

void SdksInitialization::ZelmInitializationCompleted() {
    Log::Info("ZELMOR SDK Loaded");
    // A lost connection is shown but does not end the boot: StartScene still starts below and
    // waits for the network itself.
    if (!ZelmManager::I->InternetInfo().IsConneceted) Get<ConnectionPopup>()->ConnectionLost();
    SaveSystem& save = *SaveSystem::Instance;
    // Marks the first game once, on the run that finds the terms not yet agreed. A boot that ends
    // before this point does not set either flag here.
    if (!save.TermsAgreed) {
        save.TermsAgreed = true;
        save.FirstGame = true;
    }
    save.Save();
    Start(StartScene());
}

Routine SdksInitialization::StartScene() {
    // Lets a single loop run, however often this is called. The order of the tests matters: a call
    // made before a scene is preloaded leaves `starting` false, so a later call can still succeed.
    if (!PreloadedScene || std::exchange(starting, true)) co_return;
    SceneTree& scenes = App::Current().Scenes;
    bool timeManipilationSpawned = false;
    for (;;) {
        // Waiting first gives the splash at least one second, even when the device is online.
        co_await Seconds(1);
        // A clock that the time service contradicts is told of once; it holds nothing back.
        const auto clock = ZelmManager::I->TimeManager().LocalDeviceTimeState();
        // Both signs are needed: the game's own time check has failed and the service layer calls
        // the device clock invalid.
        if (!timeManipilationSpawned && !WorldTime::Instance->SystemTimeEqualsServeTime &&
            clock == Zelmor::Sdk::TimeManager::DeviceTimeState::Invalid) {
            timeManipilationSpawned = true;
            Get<Splash>()->TimeManipulationPopupScript->Open();
        }
        Platform::Connectivity& connectivity = Services().connectivity;
        // Refreshed on every pass, so that the answer below is not left over from an earlier one.
        connectivity.Refresh();
        if (connectivity.IsReachable()) {
            // Every tween is ended before the switch, or some could go on moving objects of the
            // scene that is leaving.
            App::Current().Tweens.KillIf([](const auto&) { return true; });
            scenes.ActivatePreloaded();
            co_return;
        }
    }
}

}  // namespace Game
