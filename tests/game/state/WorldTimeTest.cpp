/*
 * Moves a simulated clock and the pause state of a running game and checks what WorldTime and
 * SaveSystem make of them: when time is trusted, how play time turns into whole hours, and which
 * reset dates are set. Pausing drops the trust, and a check that finishes in a frame after
 * unpausing restores it, so the order of Pause, Frame and Clock.Advance decides each result. The
 * last test builds its own game, because its time service has to answer an hour wrong.
 */
#include "game/state/WorldTime.h"

#include <nlohmann/json.hpp>

#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "sdk/Ticks.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ServiceGame.h"

namespace {

using Game::WorldTime;
namespace Ticks = Zelmor::Sdk::Ticks;

constexpr int64_t Minute = 60 * Ticks::PerSecond;

/// Moments and lengths that a few frames may move.
#define EXPECT_ABOUT(actual, expected) EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 1e7)

class TrustedTime : public testing::Test {
protected:
    TrustedTime() { EXPECT_TRUE(game.Started()); }

    WorldTime& Time() { return *WorldTime::Instance; }
    Game::SaveSystem& Save() { return *Game::SaveSystem::Instance; }
    int64_t Now() { return Ticks::From(game.game.Clock.UtcNow()); }
    void Pause(bool paused) { game.game.App.SetPaused(paused); }
    /// Away for a while, and back at once.
    void Return() {
        // Pausing drops the trust and the frame lets the new check finish, so play time counts
        // afresh from here.
        Pause(true);
        Pause(false);
        game.game.Frame();
    }

    // GoogleTest builds a new fixture for each test, so clock moves and saved values do not carry
    // over.
    Testing::ServiceGame game;
};

TEST_F(TrustedTime, HoldsFromACheckToThePause) {
    EXPECT_TRUE(Time().SystemTimeEqualsServeTime);
    // The first check on a new device starts the VIP period.
    EXPECT_ABOUT(Save().resetVipDateTicks, Now() + 720 * Ticks::PerHour);

    Pause(true);
    EXPECT_FALSE(Time().SystemTimeEqualsServeTime);
    Pause(false);
    EXPECT_FALSE(Time().SystemTimeEqualsServeTime);
    EXPECT_EQ(Time().ErrorType, "Checking time…");
    game.game.Frame();
    EXPECT_TRUE(Time().SystemTimeEqualsServeTime);

    game.game.App.Localisation.SetLanguage("German");
    // No frame or new check comes between, so the text follows the language by itself.
    EXPECT_EQ(Time().ErrorType, "Zeitprüfung…");
}

TEST_F(TrustedTime, PlayTimeBecomesWholeHoursWhereTheyAreCounted) {
    Save().AH_TotalTime = 40 * Minute;
    Return();
    // 40 minutes carried over and 90 played make 130: two whole hours are moved out and 10 minutes
    // stay.
    game.game.Clock.Advance(90 * 60);
    Pause(true);
    EXPECT_EQ(Save().A_TotalTimeInHour, 2);
    EXPECT_ABOUT(Save().AH_TotalTime, 10 * Minute);
    EXPECT_EQ(game.save.Get<int64_t>("AH_TotalTime", 0), Save().AH_TotalTime);
    Pause(false);
    game.game.Frame();

    // The 10 minutes left over are too few to add an hour, so 25 more hours give 2 + 25 = 27.
    game.game.Clock.Advance(25 * 3'600);
    Pause(true);
    EXPECT_EQ(Save().A_TotalTimeInHour, 27);
    Pause(false);
    game.game.Frame();

    // A scene that counts no achievements keeps the hours for later.
    game.game.App.Scenes.Register("Bare", [](Engine::Object&) {});
    game.game.App.Scenes.Load("Bare");
    game.game.Frame();
    game.game.Clock.Advance(3'600);
    Pause(true);
    EXPECT_EQ(Save().A_TotalTimeInHour, 27);
    EXPECT_GE(Save().AH_TotalTime, 60 * Minute);
}

TEST_F(TrustedTime, UntrustedOrBackwardsTimeIsNotPlayTime) {
    Save().AH_TotalTime = 50 * Minute;
    Return();
    game.game.Clock.Advance(-600);
    Testing::LogCapture log;
    Pause(true);
    EXPECT_TRUE(log.Contains("Problem pri world time achievementoch"));
    const int64_t total = Save().AH_TotalTime;
    EXPECT_ABOUT(total, 50 * Minute);

    Pause(false);
    // Away before the answer came.
    Pause(true);
    // No frame runs after this, so the check has not answered and the next hour must not count. If
    // it did, 50 + 60 minutes would show up as a whole hour.
    Pause(false);
    game.game.Clock.Advance(3'600);
    Pause(true);
    EXPECT_EQ(Save().AH_TotalTime, total);
    EXPECT_EQ(Save().A_TotalTimeInHour, 0);
}

TEST_F(TrustedTime, TheVipPeriodTakesOneLevelAwayWhenItEnds) {
    // Points before and after. What is lost is the threshold of the level reached: 4,999 loses
    // 1,500, while 5,000 loses all 5,000. Below 1,500 nothing is taken, not even from a negative
    // count.
    const std::pair<int64_t, int64_t> cases[] = {{1'500, 0},        {4'999, 3'499}, {5'000, 0},
                                                 {120'000, 20'000}, {1'000, 1'000}, {-5, -5}};
    for (const auto& [before, after] : cases) {
        Save().VipPoints = before;
        // Three periods late, it is still one level.
        Save().resetVipDateTicks = Now() - 3 * 720 * Ticks::PerHour;
        Time().CheckIfVipDateValid();
        EXPECT_EQ(Save().VipPoints, after) << before;
        // The new period runs from now. Counted from the old end, it would still lie two periods
        // in the past.
        EXPECT_EQ(Save().resetVipDateTicks, Now() + 720 * Ticks::PerHour) << before;
    }
    // A period still running changes nothing.
    Save().VipPoints = 5'000;
    Time().CheckIfVipDateValid();
    EXPECT_EQ(Save().VipPoints, 5'000);
}

TEST_F(TrustedTime, TheEndOfAPeriodCutsThePiggyBankToItsNewCap) {
    // Break counter, amount before and amount after. The 1,500 points fall to 0 first, and the cap
    // then depends on the counter: 2,500,000 at two breaks and 25,000 at none. An amount under the
    // cap stays as it is.
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        {2, 3'000'000, 2'500'000}, {2, 300'000, 300'000}, {0, 30'000, 25'000}};
    for (const auto& [breaks, before, after] : cases) {
        Save().VipPoints = 1'500;
        Save().PiggyBreakCounter = breaks;
        Save().PiggyCollectedAmount = before;
        Save().resetVipDateTicks = Now() - 1;
        Time().CheckIfVipDateValid();
        EXPECT_EQ(Save().PiggyCollectedAmount, after) << before;
    }
}

TEST_F(TrustedTime, SettersNeedTrustWhereTheySaySo) {
    Pause(true);
    ASSERT_FALSE(Time().SystemTimeEqualsServeTime);
    Time().GetGoldenPackResetDate();
    const int64_t periodEnd = Save().resetVipDateTicks;
    Time().GetVipResetDate(false);
    // The wheels take the device's clock, or a spin without trust would leave them free.
    Time().GetLuckyWheelResetDate();
    Time().GetLuckySilverResetDate();
    EXPECT_EQ(Save().resetLuckyWheelTicks, Now() + 4 * Ticks::PerHour);
    EXPECT_EQ(Save().resetLuckySilverTicks, Now() + 15 * 60 * Ticks::PerSecond);
    EXPECT_EQ(Save().resetGoldenPackTicks, 0);
    EXPECT_EQ(Save().resetVipDateTicks, periodEnd);

    // A minute later, a newly written date cannot be mistaken for the old one.
    game.game.Clock.Advance(60);
    Time().GetVipResetDate(true);
    Time().GoldenPackCooldown();
    EXPECT_EQ(Save().resetVipDateTicks, Now() + 720 * Ticks::PerHour);
    EXPECT_EQ(Save().GoldenPackCooldown, Now() + 192 * Ticks::PerHour);

    Pause(false);
    game.game.Frame();
    Time().GetLuckyWheelResetDate();
    EXPECT_EQ(Save().resetLuckyWheelTicks, Now() + 4 * Ticks::PerHour);
    EXPECT_EQ(game.save.Get<int64_t>("resetLuckyWheelTicks", 0), Save().resetLuckyWheelTicks);
}

TEST_F(TrustedTime, EveryFifthFreeChipsAdvertisementLocksForAnHour) {
    // The fifth advertisement also restarts the count, so the sixth locks for two minutes again
    // and leaves the counter at 1.
    for (const int minutes : {2, 2, 2, 2, 60, 2}) {
        Time().SetNewTimeRewardedAd();
        EXPECT_EQ(Save().AdsRw, Now() + minutes * Minute);
    }
    EXPECT_EQ(Save().RewardedAdsCount, 1);
}

TEST(UntrustedTime, AClockThatTheServiceDoesNotConfirmIsNotTrusted) {
    Testing::LoopbackServer server;
    // Unix seconds, one hour ahead of the moment at which the simulated clock starts.
    const int64_t wrong =
        std::chrono::duration_cast<std::chrono::seconds>(
            (Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour).time_since_epoch())
            .count() +
        3'600;
    server.Answer("/time", nlohmann::json{{"timestamp", wrong}}.dump());
    Testing::ServiceGame game({{{"TimeServiceUrl", server.Url("/time")}}});
    EXPECT_TRUE(game.StandStillUntil([] { return WorldTime::Instance->ErrorType == "Time unavailable"; }));
    EXPECT_FALSE(WorldTime::Instance->SystemTimeEqualsServeTime);
    // A failed check must not start the VIP period, as the first successful one does.
    EXPECT_EQ(Game::SaveSystem::Instance->resetVipDateTicks, 0);
}

}  // namespace
