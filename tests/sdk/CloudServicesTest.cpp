#include <gmock/gmock.h>

#include "desktop/CurlWeb.h"
#include "desktop/Folders.h"
#include "desktop/FreeTypeFonts.h"
#include "desktop/SdlGraphics.h"
#include "engine/App.h"
#include "platform/Settings.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZelmManager.h"
#include "standins/AlwaysOnline.h"
#include "standins/ClockTimeService.h"
#include "standins/KeptNotifications.h"
#include "standins/MemoryStore.h"
#include "standins/MemoryTracking.h"
#include "standins/PriceList.h"
#include "standins/SilentAudio.h"
#include "standins/SimulatedClock.h"
#include "standins/SimulatedDevice.h"
#include "support/LogCapture.h"

namespace {

using Zelmor::Sdk::ZelmManager;

/// Cloud services that start, but will not sign the player in.
class NoSignIn : public Platform::CloudServices {
public:
    void Initialise(const std::string&, Done done) override {
        // The state changes when the queued answer runs, not in this call, so GetState still says
        // Uninitialised until the next Poll.
        pending.push_back([this, done = std::move(done)] {
            state = State::Initialised;
            done({});
        });
    }
    State GetState() const override { return state; }
    bool IsSignedIn() const override { return false; }
    void SignInAnonymously(Done done) override {
        pending.push_back([done = std::move(done)] { done("the account service refused"); });
    }
    void FetchConfig(const std::string&, const std::string&) override { ++fetches; }
    void Poll() override {
        // The queue is emptied before the answers run. An answer may call SignInAnonymously, which
        // then adds to the new queue and not to the list being walked; its own answer comes with
        // the next Poll.
        for (const auto& answer : std::exchange(pending, {})) answer();
    }

    int fetches = 0;

private:
    State state = State::Uninitialised;
    std::vector<std::function<void()>> pending;
};

TEST(CloudServices, AFailedSignInIsLoggedAndStartUpGoesOnWithoutRemoteConfiguration) {
    // Declared before the app, so all of these are destroyed after it.
    Desktop::SdlGraphics graphics;
    Desktop::FreeTypeFonts fonts;
    Standins::SilentAudio audio;
    Standins::SimulatedClock clock;
    Standins::SimulatedDevice device;
    Desktop::CurlWeb web;
    Standins::MemoryStore save, preferences;
    Standins::AlwaysOnline connectivity;
    Standins::ClockTimeService time(clock);
    NoSignIn cloud;
    const std::filesystem::path resources = Desktop::Folders::Resources();
    Standins::PriceList products(resources / "data/prices.json");
    Standins::MemoryTracking tracking;
    Standins::KeptNotifications notifications(clock);
    const Platform::Settings settings;
    Engine::Random chance(1);
    Engine::App app({graphics, fonts, audio, clock, device, web, save, preferences, connectivity, time, cloud, products,
                     tracking, notifications, settings, resources},
                    chance, {1280, 720});
    app.Scenes.Register("Empty", [](Engine::Object&) {});
    app.Scenes.Build(app.Scenes.PersistentRoot(),
                     [](Engine::Object& root) { root.AddChild("ZelmManager").Add<ZelmManager>(); });
    ZelmManager& facade = *ZelmManager::I;
    facade.Init(Zelmor::Sdk::Mode::Test, ZelmManager::LogLevel::Error, nullptr, {}, std::nullopt, "Blackjack", {},
                false);
    app.Launch("Empty");

    Testing::LogCapture log;
    // At most 30 frames, half a second of app time; a start-up that hangs fails the expectation
    // below instead of blocking the run.
    for (int frame = 0; frame < 30 && !facade.IsInitialized(); ++frame) app.Frame(1.0 / 60);
    EXPECT_TRUE(facade.IsInitialized());
    EXPECT_TRUE(log.Contains("Services initialisation failed: the account service refused"));
    EXPECT_EQ(cloud.fetches, 0);
    EXPECT_FALSE(facade.RemoteConfig().HasInitCallback);
}

}  // namespace
