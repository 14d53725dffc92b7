#include "sdk/demo/SampleScene.h"

#include "engine/App.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "sdk/ZelmManager.h"
#include "sdk/demo/DemoExtension.h"
#include "sdk/demo/IAPRewards.h"

namespace Zelmor::Sdk {
namespace {

using ProductType = IAPItem::ProductType;

// Attaches the reward while building the item, so that Catalogue can write each entry as a single
// expression.
IAPItem Item(ProductType type, const char* key, std::vector<std::string> sales, void (*reward)()) {
    IAPItem item(type, key, std::move(sales));
    item.SetReward(reward);
    return item;
}

IAPItems Catalogue() {
    IAPItems items;
    items.emplace_back(SampleScene::KEY_IAP_COINS1, Item(ProductType::Consumable, SampleScene::KEY_IAP_COINS1,
                                                         {"coins1.sale1", "coins1.sale2"}, IAPRewards::Reward100Coins));
    items.emplace_back(SampleScene::KEY_IAP_COINS2, Item(ProductType::Consumable, SampleScene::KEY_IAP_COINS2,
                                                         {"coins2.sale1"}, IAPRewards::Reward200Coins));
    items.emplace_back(SampleScene::KEY_IAP_COINS3,
                       Item(ProductType::Consumable, SampleScene::KEY_IAP_COINS3, {}, IAPRewards::Reward300Coins));
    items.emplace_back(SampleScene::KEY_IAP_PREMIUM, Item(ProductType::NonConsumable, SampleScene::KEY_IAP_PREMIUM,
                                                          {"premium.sale1"}, IAPRewards::RewardPremium));
    items.emplace_back(SampleScene::KEY_IAP_REMOVEADS, Item(ProductType::NonConsumable, SampleScene::KEY_IAP_REMOVEADS,
                                                            {"removeads.sale1"}, IAPRewards::RewardNoAds));
    return items;
}

// Ids 0 to 2 share the same three strings. Id 3 gets texts translated and formatted here, so they
// are fixed when the list is built. Ids 0 and 1 are looked up again after start-up to be given
// their times.
std::vector<GameNotification> Notifications() {
    std::vector<GameNotification> notifications;
    for (int id = 0; id < 3; ++id) notifications.emplace_back(id, "key.title", "key.titleios", "key.msg");
    notifications.emplace_back(
        3, GameNotification::Texts{.textTitle = Engine::Format(Engine::Translate("keywithparams"), 1, 2),
                                   .textTitleIOS = Engine::Translate("key.titleios"),
                                   .textMessage = Engine::Translate("key.message")});
    return notifications;
}

const char* Shown(bool value) {
    return value ? "True" : "False";
}

GameNotification::DateTime FromNow(std::chrono::system_clock::duration ahead) {
    return Engine::Services().clock.UtcNow() + ahead;
}

}  // namespace

// The first texts are set before start-up begins, so that they cannot overwrite anything the event
// handlers write. Each reference is tested because a scene may leave it unset.
void SampleScene::OnStart() {
    if (goContent) goContent->SetActive(false);
    if (textInfo) textInfo->SetLiteral("Initing SDK...");
    if (textConnection) textConnection->SetLiteral("Internet state: unknown");
    InitZelmorSDK();
}

void SampleScene::InitZelmorSDK() {
    ZelmManager& sdk = *ZelmManager::I;
    std::vector<RemoteConfigObject> remoteConfig;
    remoteConfig.emplace_back("test", RemoteConfigObject::Type::Integer, int32_t{100});
    remoteConfig.emplace_back("test", RemoteConfigObject::Type::JSON, RemoteConfigObject::Json{});

    // The handlers are added before Init is called below, so that no event raised during start-up
    // goes by unheard.
    sdk.OnInitInternetCheckDone.Add(this, [](bool connected) {
        Platform::Log::Error("Init, internet check done. Has internet : {}", Shown(connected));
    });
    sdk.OnInitSdkLoadStep1Done.Add(this, [] { Platform::Log::Error("Init, Sdk load step 1 - time + adsmanager"); });
    sdk.OnInitSdkLoadStep2Done.Add(this, [] { Platform::Log::Error("Init, Sdk load step 2 - other sdks"); });
    sdk.InitializationCompleted.Add(this, &SampleScene::ZelmInitializationCompleted);
    sdk.InternetStatusChanged.Add(this, [this](bool connected) {
        if (textConnection) textConnection->SetLiteral(fmt::format("Internet state: {}", Shown(connected)));
    });
    // Times the reminder afresh, so that its eight hours count from this event and not from the
    // end of start-up.
    sdk.OnBeforeScheduleNotifications.Add(this, [] {
        if (GameNotification* reminder = ZelmManager::I->GetNotificationByID(0)) {
            reminder->SetNotificationTime(FromNow(std::chrono::hours(8)));
        }
    });
    // The extension, the catalogue and the configuration objects are handed over here; later code
    // reaches the items through the facade's lookups by key. The Verbose level is what lets the
    // LogVerbose line in ZelmInitializationCompleted be written.
    sdk.Init(Mode::Test, ZelmManager::LogLevel::Verbose, std::make_unique<DemoExtension>(), Catalogue(),
             std::move(remoteConfig), "channel_05", Notifications(), true);
}

void SampleScene::ZelmInitializationCompleted() {
    ZelmManager& sdk = *ZelmManager::I;
    if (textInfo) textInfo->SetLiteral("ZELMOR SDK Loaded");
    if (goContent) goContent->SetActive(true);
    if (IAPItem* coins = sdk.GetIAPItemByKey(KEY_IAP_COINS1)) {
        // The handler keeps its own copy of the label's reference instead of capturing the scene,
        // and tests it when the sale ends.
        coins->OnSaleEnded([text = textSale] {
            if (text) text->SetLiteral("NOT A SALE");
        });
    }
    if (const RemoteConfigObject* test = sdk.GetRemoteConfigObjectByKey("test")) {
        ZelmManager::LogVerbose(fmt::format("Remote configuration test = {}", test->GetDataInt()));
    }
    if (GameNotification* reminder = sdk.GetNotificationByID(0)) {
        reminder->SetNotificationTime(FromNow(std::chrono::hours(8)));
    }
    if (GameNotification* later = sdk.GetNotificationByID(1)) later->SetNotificationTime(FromNow(std::chrono::days(5)));
}

void SampleScene::OnUpdate() {
    ZelmManager* sdk = ZelmManager::I.Get();
    // Frames before the end of start-up are skipped, which also keeps the lookup below from
    // running, and perhaps logging an error, on each of them.
    if (!sdk || !sdk->IsInitialized() || !textSale) return;
    IAPItem* coins = sdk->GetIAPItemByKey(KEY_IAP_COINS1);
    if (!coins || !coins->IsSale()) return;
    // The sale's last call ends it and tells the label so itself.
    const std::string left = coins->TimeToEndSale();
    // Asked a second time because the call above may just have ended the sale; without this test
    // the time left would overwrite "NOT A SALE".
    if (coins->IsSale()) textSale->SetLiteral(left);
}

// An unknown key gives null after an error log, and the press then does nothing more.
void SampleScene::OnBuyPremiumPressed() {
    if (const IAPItem* premium = ZelmManager::I->GetIAPItemByKey(KEY_IAP_PREMIUM)) premium->AddProduct();
}

}  // namespace Zelmor::Sdk
