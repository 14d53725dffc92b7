/*
 * Runs the game against a loopback server that plays both the time service and the remote
 * configuration, and follows a sale of one chip pack from the fetched JSON to the active item. A
 * test sets the server's answer first and then fetches, since a new answer changes nothing in the
 * game until it is asked for. Start waits until the early fetches have settled, so that a later
 * answer can be told from them. The cases cover sales that start, end, cannot be read, arrive
 * before the world time or come in a hostile document.
 */
#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "game/services/RemoteConfig.h"
#include "sdk/IAPItem.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/TimeManager.h"
#include "standins/SimulatedClock.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ServiceGame.h"

namespace {

using nlohmann::json;
using Testing::LogCapture;
using Testing::LoopbackServer;
using Testing::ServiceGame;

/// A sale of chip pack 1 until that many seconds after the world time, as the United States write the moment.
json SaleEndingIn(int seconds) {
    const auto start = Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour;
    // The world time is the service's, an hour ahead of the device.
    const auto end = start + std::chrono::hours(1) + std::chrono::seconds(seconds);
    return {{"product", "blackjack.chips1.sale1"}, {"end", fmt::format("{:%m/%d/%Y %I:%M:%S %p}", end)}};
}

/// The world time, in Unix seconds.
int64_t WorldSeconds() {
    const auto start = Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour;
    // Cut to whole seconds, the unit of the timestamp in the time service's answer.
    return std::chrono::floor<std::chrono::seconds>(start + std::chrono::hours(1)).time_since_epoch().count();
}

class Sales : public testing::Test {
protected:
    Sales() {
        // Both answers stand before a test calls Start: a sale with an hour to go, and a shop sale
        // of 3. Tests that need others replace them.
        server.Answer("/time", json{{"timestamp", WorldSeconds()}}.dump());
        Configure({{"blackjack.chips1", SaleEndingIn(3'600)}, {"shop.sale", 3}});
    }

    void Configure(const json& configuration) { server.Answer("/config", configuration.dump()); }

    /// Fetches again, as the game's own component does when it starts, and waits for the answer.
    Game::RemoteConfig& FetchAgain() {
        Platform::CloudServices& cloud = Engine::Services().cloud;
        int answers = 0;
        // The listener is added before the component that fetches, so its answer cannot be missed.
        // It refers to a local count and therefore has to be removed before this method returns.
        const int listener = cloud.AddFetchListener([&](auto, const std::string&) { ++answers; });
        Engine::Object& holder =
            game->game.App.Scenes.Root().Instantiate([](Engine::Object& object) { object.Add<Game::RemoteConfig>(); });
        // An expectation and not an assertion, since gtest's assertions cannot be used in a
        // function that returns a value; it also means that the listener is removed after a
        // timeout.
        EXPECT_TRUE(game->StandStillUntil([&] { return answers > 0; }));
        cloud.RemoveFetchListener(listener);
        // The reference belongs to the object just added to the scene, so it holds a component
        // that has seen this fetch and none before.
        return *holder.Get<Game::RemoteConfig>();
    }

    Zelmor::Sdk::IAPItem& Pack() { return *game->Facade().GetIAPItemByKey("blackjack.chips1"); }

    /// Starts the game, and waits for the prices, the world time and the remote configuration.
    void Start(bool withWorldTime = true) {
        game.emplace(
            Platform::Settings{{{"TimeServiceUrl", server.Url("/time")}, {"RemoteConfigUrl", server.Url("/config")}}});
        int answers = 0;
        const int listener = Engine::Services().cloud.AddFetchListener([&](auto, const std::string&) { ++answers; });
        using State = Zelmor::Sdk::TimeManager::DeviceTimeState;
        // Start(false) serves a test whose time service gives no usable time; it waits for the
        // state Unknown in place of a server time.
        ASSERT_TRUE(game->StandStillUntil([&] {
            const State time = game->Facade().TimeManager().LocalDeviceTimeState();
            return game->Facade().IsInitialized() && game->Facade().RemoteConfig().HasInitCallback &&
                   (withWorldTime ? game->Facade().TimeManager().HasServerTime() : time == State::Unknown) &&
                   Pack().ActiveItem().IsInitialized();
        }));
        // The game's own fetch and the service layer's may both be under way; a test's fetch comes after them.
        for (int settled = 0; settled < 20; ++settled) {
            // Waits until as many answers have come as the server has had requests. A request that
            // arrives between two rounds raises that number, so the next round waits for it as
            // well.
            ASSERT_TRUE(game->StandStillUntil([&] { return answers >= server.TimesAsked("/config"); }));
        }
        Engine::Services().cloud.RemoveFetchListener(listener);
        // A sale that waited for the world time is applied by the frame after it comes.
        game->game.Frame();
    }

    LoopbackServer server;
    std::optional<ServiceGame> game;
};

TEST_F(Sales, ASaleStartsAndEndsThroughRemoteConfiguration) {
    Start();
    EXPECT_TRUE(Pack().IsSale());
    EXPECT_EQ(Pack().ActiveItem().ProductID(), "blackjack.chips1.sale1");
    EXPECT_EQ(Pack().ActiveItem().Price(), "USD 0.49");
    EXPECT_EQ(Pack().SaleDefaultOldPrice(), "USD 0.99");

    // This end is a minute before the world time but 59 minutes after the device's, so the sale
    // ends only if the world time is the one that counts.
    Configure({{"blackjack.chips1", SaleEndingIn(-60)}, {"shop.sale", 4}});
    EXPECT_EQ(FetchAgain().ShopSale, 4);
    EXPECT_FALSE(Pack().IsSale());
    EXPECT_EQ(Pack().ActiveItem().ProductID(), "blackjack.chips1");

    Configure({{"blackjack.chips1", SaleEndingIn(60)}});
    FetchAgain();
    EXPECT_TRUE(Pack().IsSale());
    // An empty object ends the sale, unlike the unreadable values of the next test, which leave it
    // as it was.
    Configure({{"blackjack.chips1", json::object()}});
    FetchAgain();
    EXPECT_FALSE(Pack().IsSale());
}

TEST_F(Sales, AValueThatCannotBeReadIsLoggedAndSkipped) {
    Start();
    ASSERT_TRUE(Pack().IsSale());
    const std::string endless(100'000, 'x');
    // Each value replaces the whole configuration in turn, and the sale begun by Start has to
    // survive all of them.
    for (const json& value : {json("a sale"), json{{"product", 7}, {"end", "tomorrow"}},
                              json{{"product", "blackjack.chips1.sale1"}, {"end", "31/12/2026 23:00"}},
                              json{{"product", "blackjack.chips1.sale1"}}, json::array(), json(endless),
                              json{{"product", "blackjack.chips1.sale1"}, {"end", endless}},
                              // Ends that the clock cannot hold.
                              json{{"product", "blackjack.chips1.sale1"}, {"end", "12/31/9999 11:59:59 PM"}},
                              json{{"product", "blackjack.chips1.sale1"}, {"end", "0001-01-01T00:00:00Z"}},
                              json{{"product", "blackjack.chips1.sale1"}, {"end", "2263-01-01T00:00:00Z"}}}) {
        // A new capture for each value, so that a line logged for an earlier one cannot satisfy
        // the check.
        LogCapture log;
        Configure({{"blackjack.chips1", value}});
        FetchAgain();
        EXPECT_TRUE(log.Contains("so it is skipped")) << value.dump().substr(0, 80);
        // The text of 100,000 characters must not be written to the log in full.
        EXPECT_LT(log.LongestLine(), 300u) << value.dump().substr(0, 80);
        EXPECT_TRUE(Pack().IsSale()) << value.dump().substr(0, 80);
    }
    // Nor does a sale of a product that the pack does not hold.
    Configure({{"blackjack.chips1", {{"product", "blackjack.chips2.sale1"}, {"end", SaleEndingIn(60)["end"]}}}});
    // This value is well formed, so the item itself has to turn the foreign product down.
    FetchAgain();
    EXPECT_EQ(Pack().ActiveItem().ProductID(), "blackjack.chips1.sale1");
}

TEST_F(Sales, AFailedFetchFallsBackToTheLastGoodAnswer) {
    Start();
    // This is not JSON, so the answer counts as a failed fetch although the server did reply.
    server.Answer("/config", "<html>offline</html>");
    LogCapture log;
    // The new component is left with 0, while the pack keeps the sale it had.
    EXPECT_EQ(FetchAgain().ShopSale, 0);
    EXPECT_TRUE(log.Contains("The remote configuration could not be fetched"));
    EXPECT_TRUE(log.Contains("using values from previous session"));
    EXPECT_TRUE(Pack().IsSale());
}

TEST_F(Sales, ASaleThatComesBeforeTheWorldTimeWaitsForIt) {
    const std::string time = "{\"timestamp\":" + std::to_string(WorldSeconds()) + "}";
    // Takes the place of the answer set by the fixture, so the game starts without a world time.
    server.Answer("/time", "not yet");
    Start(false);
    EXPECT_FALSE(Pack().IsSale());

    server.Answer("/time", time);
    // Coming back from a pause makes the game ask for the time again. There is no new fetch of the
    // configuration here, so the sale that starts is the one received earlier.
    game->game.App.SetPaused(true);
    game->game.App.SetPaused(false);
    EXPECT_TRUE(game->StandStillUntil([&] { return Pack().IsSale(); }));
}

TEST_F(Sales, TheGamesOwnReaderStartsWithTheGameAndKeepsTheShopSale) {
    Start();
    Engine::Object* holder = game->game.App.Scenes.PersistentRoot().Find("RemoteConfig");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->Get<Game::RemoteConfig>(), nullptr);
    EXPECT_EQ(holder->Get<Game::RemoteConfig>()->ShopSale, 3);
}

TEST_F(Sales, AHostileConfigurationLeavesTheGamePlayingAndSaysOneLine) {
    Start();
    ASSERT_TRUE(Pack().IsSale());
    std::string deep;
    // 60,000 objects, one inside the other, with as many closing braces below: the document is
    // valid JSON, and its depth alone is the trouble.
    for (int i = 0; i < 60'000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(60'000, '}');
    server.Answer("/config", deep);
    LogCapture log;
    EXPECT_EQ(FetchAgain().ShopSale, 0);
    FetchAgain();
    // The same document was fetched twice, yet the log may mention it only once.
    EXPECT_EQ(log.Count("nests deeper"), 1);
    EXPECT_LT(log.LongestLine(), 300u);
    // The last good answer still counts, and the table plays on.
    EXPECT_TRUE(Pack().IsSale());
    game->game.Wait(1);
    EXPECT_TRUE(game->Facade().IsInitialized());
}

}  // namespace
