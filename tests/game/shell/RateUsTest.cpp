/*
 * Plays rounds at a table and checks when the rating prompt appears and what it leaves in the
 * save, the tracking entries and the opened links. Each test opens a table with chosen counters,
 * plays a neutral round through the fixture, then looks for the prompt in the scene. The cooldown
 * is kept as ticks in the save and compared with the driver's own clock, so tests move time by
 * advancing that clock. Counters and cooldown have to be in place before the round, since the
 * prompt is looked for after it.
 */
#include "game/shell/RateUsManager.h"
#include "game/state/WorldTime.h"
#include "sdk/Ticks.h"
#include "support/TableTest.h"

namespace {

using namespace std::chrono;
using Game::SaveSystem;
namespace Ticks = Zelmor::Sdk::Ticks;

class RateUs : public Testing::TableTest {
protected:
    // The cards hold no ace, so neither side can have a blackjack and the round leaves the
    // blackjack counter as the test set it. The closing second gives a prompt time to appear.
    void PlayARound() {
        Deal(Game::GameUtil::GetMinBetAtTable(0), "10 10 9 9");
        Play("Stand");
        FinishRound();
        Wait(1);
    }
    bool Asked() { return driver->Game.App.Scenes.Root().Find("RateUs") != nullptr; }
    // A negative count gives a moment already past: -600 is a cooldown that ended ten hours ago.
    int64_t MinutesFromNow(int minutes) {
        return Ticks::From(driver->Game.Clock.UtcNow() + std::chrono::minutes(minutes));
    }
    std::vector<std::string> Ratings() {
        std::vector<std::string> actions;
        for (const auto& entry : driver->Game.Tracking.Entries) {
            if (entry.event == "Rate") actions.push_back(nlohmann::json::parse(entry.parameters)["Action"]);
        }
        return actions;
    }
};

TEST_F(RateUs, AsksByBlackjacksOrAfterTheCooldownUntilThePlayerRates) {
    const struct {
        const char* player;
        int shown, blackjacks;
        /// When the cooldown ends, from now; nullopt for never set.
        std::optional<int> cooldownIn;
        bool rated, asked;
    } cases[] = {
        {"new, after a first blackjack", 0, 1, std::nullopt, false, true},
        {"new, with no blackjack", 0, 0, std::nullopt, false, false},
        {"asked 30 minutes ago, 3 blackjacks since", 1, 3, 30, false, false},
        {"asked an hour ago, no blackjack since", 1, 0, 0, false, true},
        {"asked 10 minutes ago, 5 blackjacks since", 1, 5, 50, false, true},
        {"who rated", 4, 9, -600, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        Open({fmt::format("RateUsShowCounter={}", c.shown), fmt::format("BlackjackCountRateUs={}", c.blackjacks),
              fmt::format("RateUs={}", c.rated)});
        // The hour's cooldown is given by what is left of it, so "asked 10 minutes ago" is 50.
        // Zero stands for a cooldown never set.
        SaveSystem::Instance->resetRateUsTicks = c.cooldownIn ? MinutesFromNow(*c.cooldownIn) : 0;
        PlayARound();
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(Saved("RateUsShowCounter"), c.shown + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_EQ(Saved("BlackjackCountRateUs"), 0);
            // The five seconds allow for the time between the game storing the end of the cooldown
            // and this reading of the clock.
            EXPECT_NEAR(Saved<int64_t>("resetRateUsTicks"), MinutesFromNow(60), 5 * Ticks::PerSecond);
        }
    }
}

TEST_F(RateUs, WithoutTrustedTimeNothingIsAskedOrCounted) {
    Open({"BlackjackCountRateUs=1", "RateUs=0"});
    // One blackjack and no earlier showing would bring the prompt, as in the first case above, so
    // only this flag holds it back.
    Game::WorldTime::Instance->SystemTimeEqualsServeTime = false;
    PlayARound();
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Saved("RateUsShowCounter"), 0);
    EXPECT_EQ(Saved("BlackjackCountRateUs"), 1);
}

TEST_F(RateUs, EveryRoundIsCountedInTheSaveAtOnce) {
    Open();
    PlayARound();
    PlayARound();
    EXPECT_EQ(Saved("HandsCountRateUs"), 2);
}

TEST_F(RateUs, LaterClosesItAndTheHourRunsFromTheAnswer) {
    Open({"BlackjackCountRateUs=1", "RateUs=0"});
    PlayARound();
    ASSERT_TRUE(CanPress("Close"));
    ExpectCleanTexts("the rating prompt");
    // Two minutes are far more than the five seconds allowed below, so a cooldown still counted
    // from the showing would fail the check.
    driver->Game.Clock.Advance(120);
    Do("tap Close");
    Wait(1);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Ratings(), std::vector<std::string>{"Later"});
    EXPECT_NEAR(Saved<int64_t>("resetRateUsTicks"), MinutesFromNow(60), 5 * Ticks::PerSecond);
    EXPECT_TRUE(driver->Game.Device.OpenedUrls.empty());
}

TEST_F(RateUs, RatingOpensTheStorePageAndIsNeverAskedAgainAtThisTable) {
    Open({"BlackjackCountRateUs=1", "RateUs=0"});
    PlayARound();
    Do("tap Rate");
    Wait(1);
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(SaveSystem::Instance->RateUs);
    // A rating leaves the "Later" entry too, the same one that Close leaves, and after its own.
    EXPECT_EQ(Ratings(), (std::vector<std::string>{"Rate", "Later"}));
    EXPECT_EQ(driver->Game.Device.OpenedUrls, std::vector<std::string>{driver->Game.Settings.Get("StorePageLink")});

    // Five blackjacks and an hour later, still at the same table.
    SaveSystem::Instance->BlackJackCountRateUs = 5;
    // Three hours outlast the cooldown, and five blackjacks were enough in the first test, so the
    // rating alone keeps the prompt away.
    driver->Game.Clock.Advance(3 * 3600);
    PlayARound();
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Saved("RateUsShowCounter"), 1);
}

}  // namespace
