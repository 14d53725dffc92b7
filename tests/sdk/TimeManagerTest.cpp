/*
 * Runs whole games against a loopback time service and checks when the device clock counts as
 * valid, when time stays unknown, and how the world time moves on afterwards. The service's answer
 * is set before the game starts, because the time is asked for during start-up. TimedGame waits
 * for a usable time, Refused for the opposite outcome. Both step frames without time passing, so
 * expected ticks follow exactly from StartSeconds.
 */
#include "sdk/TimeManager.h"

#include <nlohmann/json.hpp>

#include "game/state/WorldTime.h"
#include "sdk/AdsManager.h"
#include "sdk/Ticks.h"
#include "standins/SimulatedClock.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ServiceGame.h"

namespace {

using Testing::LogCapture;
using Testing::LoopbackServer;
using Testing::ServiceGame;
using Zelmor::Sdk::TimeManager;
using State = TimeManager::DeviceTimeState;
namespace Ticks = Zelmor::Sdk::Ticks;

/// The simulated device's clock when the game starts, in Unix seconds.
int64_t StartSeconds() {
    // Whole seconds matter: the result goes into JSON timestamps, and a fractional one is refused.
    const auto start = Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour;
    return std::chrono::duration_cast<std::chrono::seconds>(start.time_since_epoch()).count();
}

/// A game whose time service is that address, started without time passing, so that its clock keeps showing the
/// moment it started at.
struct TimedGame {
    explicit TimedGame(const std::string& url) : game({{{"TimeServiceUrl", url}}}) {
        // ASSERT cannot be used in a constructor, so a test goes on even if no time came.
        EXPECT_TRUE(game.StandStillUntil([this] { return game.Facade().IsInitialized() && Time().HasServerTime(); }));
    }
    TimeManager& Time() { return game.Facade().TimeManager(); }

    ServiceGame game;
};

/// Frames without time until trusted time has been refused.
bool Refused(ServiceGame& game) {
    // Unknown differs from Invalid, which means that a time came and the device disagreed with it.
    // Initialisation is checked first, so WorldTime::Instance is not touched before that.
    return game.StandStillUntil([&] {
        return game.Facade().IsInitialized() && Game::WorldTime::Instance->ErrorType == "Time unavailable" &&
               game.Facade().TimeManager().LocalDeviceTimeState() == State::Unknown;
    });
}

TEST(WorldTimeCheck, TrustsADeviceClockLessThanFifteenSecondsOff) {
    LoopbackServer server;
    for (const int offset : {-15, -14, 14, 15}) {
        // The service's time moves and the device's stays put: at offset 14 the service is 14
        // seconds ahead. The ISO text is the same in each round, so the verdict has to follow the
        // timestamp.
        server.Answer(
            "/jsontime.php",
            nlohmann::json{{"iso_time", "2026-03-02T10:00:00+00:00"}, {"timestamp", StartSeconds() + offset}}.dump());
        TimedGame timed(server.Url("/jsontime.php"));
        // The limit itself is out: 14 and -14 are valid, 15 and -15 are not.
        const bool valid = std::abs(offset) < 15;
        EXPECT_EQ(timed.Time().LocalDeviceTimeState(), valid ? State::Valid : State::Invalid) << offset;
        EXPECT_EQ(Game::WorldTime::Instance->SystemTimeEqualsServeTime, valid) << offset;
        // The world time is the service's, whatever the device says.
        EXPECT_EQ(timed.Time().GetCurrentServerTicksUTC(), Ticks::FromUnixSeconds(StartSeconds() + offset)) << offset;
    }
}

TEST(WorldTimeCheck, AnAnswerThatCannotBeUsedLeavesTimeUntrusted) {
    LoopbackServer server;
    // Digits in a string do not count as a timestamp, and the ISO time beside them is no
    // substitute.
    server.Answer("/text", R"({"timestamp": "1772445600", "iso_time": "2026-03-02T10:00:00Z"})");
    server.Answer("/fraction", R"({"timestamp": 1772445600.5})");
    server.Answer("/none", R"({"iso_time": "2026-03-02T10:00:00Z"})");
    server.Answer("/list", R"([{"timestamp": 1772445600}])");
    // Moments that the clock cannot hold, and answers that no service gives.
    server.Answer("/huge", R"({"timestamp": 9223372036854775807, "iso_time": "2026-03-02T10:00:00Z"})");
    // About 9,500 years after 1970, so past the year 9999.
    server.Answer("/beyond", R"({"timestamp": 300000000000})");
    server.Answer("/before", R"({"timestamp": -9223372036854775808})");
    // One second before the start of year 1.
    server.Answer("/year0", R"({"timestamp": -62135596801})");
    server.Answer("/nan", R"({"timestamp": NaN})");
    // Well-formed JSON, but beyond the largest double, about 1.8e308.
    server.Answer("/infinite", R"({"timestamp": 1e400})");
    server.Answer("/word", R"({"timestamp": "soon"})");
    // The timestamp beside this nesting is usable by itself, yet the answer as a whole must be
    // refused.
    std::string deep(200'000, '[');
    server.Answer("/deep", R"({"timestamp": 1772445600, "more": )" + deep + std::string(200'000, ']') + "}");
    server.Answer("/long", R"({"timestamp": ")" + std::string(100'000, '9') + R"("})");
    // The paths up to /status/404 are the server's own; the others were given their answers above.
    for (const char* path :
         {"/down", "/html", "/circle", "/endless", "/status/500", "/status/404", "/text", "/fraction", "/none", "/list",
          "/huge", "/beyond", "/before", "/year0", "/nan", "/infinite", "/word", "/deep", "/long"}) {
        // Made before the game to catch what start-up logs, and anew for each path so that the
        // count starts at zero.
        LogCapture log;
        ServiceGame game({{{"TimeServiceUrl", server.Url(path)}}});
        EXPECT_TRUE(Refused(game)) << path;
        EXPECT_FALSE(game.Facade().TimeManager().HasServerTime()) << path;
        EXPECT_EQ(game.Facade().TimeManager().GetCurrentServerTicksUTC(), 0) << path;
        EXPECT_FALSE(Game::WorldTime::Instance->SystemTimeEqualsServeTime) << path;
        EXPECT_TRUE(log.Contains("[ZELMManager]: The time service")) << path;
        // However many checks asked.
        EXPECT_EQ(log.Count("The time service"), 1) << path;
        // The 100,000 digits of /long must not be copied into the log.
        EXPECT_LT(log.LongestLine(), 300u) << path;
    }
}

TEST(WorldTimeCheck, AnAnswerWithoutATimestampDoesNotReuseAnOlderOne) {
    LoopbackServer server;
    server.Answer("/time", nlohmann::json{{"timestamp", StartSeconds()}}.dump());
    TimedGame timed(server.Url("/time"));
    // Without a valid start, the refusal below would not show that an older time was dropped.
    ASSERT_EQ(timed.Time().LocalDeviceTimeState(), State::Valid);

    server.Answer("/time", R"({"iso_time": "2026-03-02T10:00:00Z"})");
    // Coming back from a pause has to make the game ask again and give up its earlier verdict.
    timed.game.game.App.SetPaused(true);
    timed.game.game.App.SetPaused(false);
    EXPECT_TRUE(Refused(timed.game));
    EXPECT_FALSE(Game::WorldTime::Instance->SystemTimeEqualsServeTime);
}

TEST(WorldTimeCheck, TheWorldTimeGoesOnByTheGamesClockWhateverTheDeviceSays) {
    LoopbackServer server;
    server.Answer("/time", nlohmann::json{{"timestamp", StartSeconds()}}.dump());
    TimedGame timed(server.Url("/time"));
    ASSERT_TRUE(timed.Time().HasServerTime());
    // Three hours back is far beyond the 15-second limit, so a world time read from the device
    // would end up hours behind instead of 100 seconds ahead.
    timed.game.game.Clock.Advance(-3 * 3'600);
    timed.game.game.Wait(100);
    EXPECT_NEAR(static_cast<double>(timed.Time().GetCurrentServerTicksUTC() - Ticks::FromUnixSeconds(StartSeconds())),
                100.0 * Ticks::PerSecond, 0.02 * Ticks::PerSecond);
}

TEST(WorldTimeCheck, TheWorldTimeGoesOnUnderAnAdvertisementThatHoldsTheGamesTime) {
    LoopbackServer server;
    server.Answer("/time", nlohmann::json{{"timestamp", StartSeconds()}}.dump());
    TimedGame timed(server.Url("/time"));
    Zelmor::Sdk::AdsManager& ads = timed.game.Facade().AdsManager();
    ASSERT_TRUE(timed.game.WaitUntil([&] { return ads.IsRewardedReady(); }));
    // Read only now, because waiting for the advertisement let time pass since the start.
    const int64_t before = timed.Time().GetCurrentServerTicksUTC();
    const double gameTime = timed.game.game.App.Time();
    ASSERT_TRUE(ads.ShowRewardedAd("Gameplay", [] {}));
    timed.game.game.Wait(100);
    // If the game's time had run, the next check would not show that the world time has a source
    // of its own.
    ASSERT_EQ(timed.game.game.App.Time(), gameTime) << "the game's time ran under the advertisement";
    EXPECT_NEAR(static_cast<double>(timed.Time().GetCurrentServerTicksUTC() - before), 100.0 * Ticks::PerSecond,
                0.1 * Ticks::PerSecond);
}

}  // namespace
