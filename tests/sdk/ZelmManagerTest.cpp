/*
 * Takes the service facade through complete start-ups: online, offline, with services that stall,
 * with settings missing and with a second facade in the scene. A test makes a ServiceGame with its
 * own settings, may attach a Story to the facade's events, then steps frames until IsInitialized
 * and compares what was raised and logged. LoopbackServer plays the remote services, and
 * OtherSettings builds a resource folder with a different settings file. A Story has to be
 * attached before the waiting starts, or it misses the first events.
 */
#include "sdk/ZelmManager.h"

#include <nlohmann/json.hpp>

#include "game/state/WorldTime.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/TimeManager.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ServiceGame.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LogCapture;
using Testing::LoopbackServer;
using Testing::ServiceGame;
using Zelmor::Sdk::ZelmManager;
using State = ZelmManager::InitState;

/// What the facade said, and the progress it showed, in order.
struct Story : Engine::Tracked {
    // The handlers keep a pointer to this object, so it must stay where it was made.
    explicit Story(ZelmManager& facade) {
        facade.OnInitInternetCheckDone.Add(this, [this](bool online) { Tell("checked", online); });
        facade.OnInitSdkLoadStep1Done.Add(this, [this] { Tell("step 1"); });
        facade.OnInitSdkLoadStep2Done.Add(this, [this] { Tell("step 2"); });
        facade.InternetStatusChanged.Add(this, [this](bool online) { Tell("internet", online); });
        facade.InitializationCompleted.Add(this, [this] { Tell("completed"); });
    }

    // Tell("checked", true) records "checked online"; without a status the text stands alone.
    void Tell(std::string what, std::optional<bool> online = {}) {
        if (online) what += *online ? " online" : " offline";
        events.push_back(std::move(what));
    }
    // Keeps changes only: 5, 5, 100, 5 becomes 5, 100, 5. A step backwards is therefore kept, and
    // the sorted check can find it.
    void Watch(int progress) {
        if (progresses.empty() || progresses.back() != progress) progresses.push_back(progress);
    }

    std::vector<std::string> events;
    std::vector<int> progresses;
};

TEST(ServiceFacade, StartsUpThroughItsStepsAndSaysSoInOrder) {
    ServiceGame game({}, ZelmManager::LogLevel::Waring);
    Story story(game.Facade());
    EXPECT_TRUE(game.WaitUntil(
        [&] {
            // The condition doubles as a probe, sampling the progress each time it is evaluated.
            story.Watch(game.Facade().GetInitializationProgress());
            return game.Facade().IsInitialized();
        },
        1));
    // The last sample in the loop was taken before IsInitialized was asked, so the final value is
    // read once more.
    story.Watch(game.Facade().GetInitializationProgress());
    // The whole list is compared, so a repeated or additional event fails too. The connection is
    // announced only after step 2, although it was checked first.
    EXPECT_THAT(story.events, ElementsAre("checked online", "step 1", "step 2", "internet online", "completed"));
    // Some steps take less than a frame.
    EXPECT_TRUE(std::ranges::is_sorted(story.progresses));
    EXPECT_EQ(story.progresses.front(), 5);
    EXPECT_EQ(story.progresses.back(), 100);
    // With no network and no settings, time is trusted and prices show.
    EXPECT_TRUE(game.Facade().InternetInfo().IsConneceted);
    EXPECT_TRUE(Game::WorldTime::Instance->SystemTimeEqualsServeTime);
    EXPECT_EQ(game.Facade().GetIAPItemByKey("blackjack.chips1")->ActiveItem().Price(), "USD 0.99");

    // Once is all.
    LogCapture log;
    // The capture starts after the first start-up, so the message can only come from this second
    // call.
    game.Start(ZelmManager::LogLevel::Verbose);
    EXPECT_TRUE(log.Contains("SDK has been initialized in past"));
    EXPECT_EQ(game.Facade().CurrentInitState(), State::Finished);
}

TEST(ServiceFacade, ADuplicateTouchesNothing) {
    ServiceGame game;
    ZelmManager& first = game.Facade();
    const Engine::Ref<Engine::Object> copy =
        game.game.App.Scenes.Root().Instantiate([](Engine::Object& object) { object.Add<ZelmManager>(); });
    // The copy is destroyed before Instantiate returns, but its handle can still be asked; once
    // start-up is over, the handle is empty.
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_TRUE(game.Started());
    EXPECT_FALSE(copy);
    EXPECT_EQ(ZelmManager::I.Get(), &first);
    // The connection is still followed by the first.
    EXPECT_TRUE(first.InternetInfo().IsConneceted);
}

TEST(ServiceFacade, StartsOfflineAndFollowsTheConnectionOnceItComes) {
    LoopbackServer server;
    // Nothing has been given for /probe yet, so it answers 404, which counts as offline.
    ServiceGame game({{{"ConnectivityUrl", server.Url("/probe")}}});
    Story story(game.Facade());
    LogCapture log;
    EXPECT_TRUE(game.Started());
    EXPECT_THAT(story.events, ElementsAre("checked offline", "step 1", "step 2", "internet offline", "completed"));
    EXPECT_TRUE(log.Contains("No Internet Connection"));

    // The game is not restarted: the facade has to notice the change by checking again.
    server.Answer("/probe", "{}");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Facade().InternetInfo().IsConneceted; }, 10));
    // This condition never holds, so the call just lets five seconds pass, in which further checks
    // must not announce the same connection again.
    game.WaitUntil([] { return false; }, 5);
    EXPECT_EQ(std::ranges::count(story.events, "internet online"), 1);
    // The services start once the connection is there.
    EXPECT_EQ(Engine::Services().cloud.GetState(), Platform::CloudServices::State::Initialised);
    EXPECT_TRUE(game.Facade().RemoteConfig().HasInitCallback);
}

TEST(ServiceFacade, GivesUpOnServicesThatDoNotAnswerWithoutStoppingAFrame) {
    LoopbackServer server;
    // Both requests hang for as long as the server lives, so only the facade's own limits can end
    // the wait.
    ServiceGame game({{{"TimeServiceUrl", server.Url("/stall")}, {"RemoteConfigUrl", server.Url("/stall")}}});
    LogCapture log;
    double slowestFrame = 0;
    auto last = std::chrono::steady_clock::now();
    // Allows for the connectivity check, two full service limits and one second to spare.
    EXPECT_TRUE(game.WaitUntil(
        [&] {
            // Measured in real time, not the game's: a network call that blocked a frame would
            // show up as a long gap between two evaluations.
            const auto now = std::chrono::steady_clock::now();
            slowestFrame = std::max(slowestFrame, std::chrono::duration<double>(now - last).count());
            last = now;
            return game.Facade().IsInitialized();
        },
        ZelmManager::InternetCheckLimit + 2 * ZelmManager::ServiceAnswerLimit + 1));
    EXPECT_TRUE(log.Contains("without an answer from the time service, the remote configuration"));
    EXPECT_LT(slowestFrame, 0.25);
    EXPECT_FALSE(Game::WorldTime::Instance->SystemTimeEqualsServeTime);
}

TEST(ServiceFacade, ALateConnectivityResultOnlyUpdatesTheConnection) {
    LoopbackServer server;
    ServiceGame game({{{"ConnectivityUrl", server.Url("/stall")}}});
    Story story(game.Facade());
    EXPECT_TRUE(game.Started());
    // The first check timed out, so start-up waited for the ad network alone.
    EXPECT_THAT(story.events, ElementsAre("checked offline", "step 1", "step 2", "internet offline", "completed"));
    // Called by hand in place of a check that answers after start-up has ended. State and progress
    // must stay as they are, and only the connection event may follow.
    game.Facade().OnInternetCheckCompleted(true, Platform::Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(game.Facade().CurrentInitState(), State::Finished);
    EXPECT_EQ(game.Facade().GetInitializationProgress(), 100);
    EXPECT_EQ(story.events.back(), "internet online");
}

/// The game's resources with other service settings.
class OtherSettings {
public:
    // Everything but the settings file is linked, so the shipped resources are neither copied nor
    // changed.
    explicit OtherSettings(std::string_view settings) {
        const std::filesystem::path shipped = Desktop::Folders::Resources();
        for (const char* folder : {"art", "fonts", "sound"}) {
            std::filesystem::create_directory_symlink(shipped / folder, resources.Path() / folder);
        }
        // A real folder, not a link, because the settings written below would otherwise land in
        // the shipped data.
        std::filesystem::create_directory(resources.Path() / "data");
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "data")) {
            // Left out even when new settings follow, since writing through a link would overwrite
            // the shipped file.
            if (entry.path().filename() == "ZelmSDKID.json") continue;
            // A relative link target would be looked up from the link's own folder, so the full
            // path is used.
            std::filesystem::create_symlink(std::filesystem::canonical(entry.path()),
                                            resources.Path() / "data" / entry.path().filename());
        }
        // Empty settings mean no file at all, not an empty one.
        if (!settings.empty()) Testing::WriteFile(resources.Path() / "data/ZelmSDKID.json", settings);
    }

    const std::filesystem::path& Path() const { return resources.Path(); }

private:
    Testing::TemporaryFolder resources;
};

TEST(ServiceFacade, GoesOnWithDefaultsForSettingsThatAreMissing) {
    // First no settings file, then one that lacks adsSdkKey and whose analytics id is a number,
    // which counts as missing.
    for (const std::string_view settings : {std::string_view(), std::string_view(R"({"analyticsAndroidID": 7})")}) {
        // Declared before the game so that the folder outlives it.
        const OtherSettings resources(settings);
        LogCapture log;
        ServiceGame game({}, ZelmManager::LogLevel::Verbose, resources.Path());
        EXPECT_TRUE(game.WaitUntil([&] { return game.Facade().IsInitialized(); }, 1)) << settings;
        EXPECT_TRUE(log.Contains(settings.empty() ? "cannot be read; the defaults are used"
                                                  : "The setting adsSdkKey is missing"))
            << settings;
        // Without an id the analytics service stays unstarted, and start-up does not wait for it.
        EXPECT_TRUE(log.Contains("Analytics not inited, missing ID")) << settings;
        // The gap falls back to its default in both cases.
        EXPECT_EQ(game.Facade().AdsManager().CurrentGap(), 180) << settings;
    }
}

TEST(ServiceFacade, LogsByItsLevelAndLooksItemsUp) {
    ServiceGame game;
    LogCapture log;
    EXPECT_EQ(game.Facade().GetIAPItemByKey("blackjack.chips9"), nullptr);
    EXPECT_TRUE(log.Contains("[ZELMManager]: Returning NULL! Can't find iap item with ID: blackjack.chips9"));
    // The same address, not just an equal item: the lookup returns a pointer into the facade's own
    // list.
    EXPECT_EQ(game.Facade().GetIAPItemByKey("blackjack.rules1"), &game.Facade().IAPItems()[1].second);
    EXPECT_EQ(game.Facade().GetRemoteConfigObjectByKey("test"), nullptr);

    // The NULL message above was logged at this same level, so the silence here comes from the
    // filter and not from the capture.
    ZelmManager::LogVerbose("said at the error level");
    ZelmManager::LogWaring("said at the error level");
    EXPECT_FALSE(log.Contains("said at the error level"));
}

}  // namespace
