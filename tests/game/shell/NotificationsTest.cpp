/*
 * Checks which reminders the game leaves with the system when it is paused, when each is due, and
 * that a resume clears them. The simulated clock and a notification service that keeps what it is
 * sent make this exact. A test opens the game, sets the clock and the saved times, pauses, and
 * then looks reminders up by family, where a family is a set of ids of which at most one may be in
 * use.
 */
#include <ctime>

#include "game/shell/NotificationManager.h"
#include "sdk/Ticks.h"
#include "standins/KeptNotifications.h"
#include "support/ScopedVariable.h"
#include "support/TableTest.h"

namespace {

using namespace std::chrono;
using Game::NotificationManager;
using Game::SaveSystem;
namespace Ticks = Zelmor::Sdk::Ticks;

class Reminders : public Testing::TableTest {
protected:
    // The member zone is initialised before this body runs, so TZ already holds UTC when the C
    // library reads it.
    Reminders() { tzset(); }
    ~Reminders() override { tzset(); }

    Standins::KeptNotifications& Kept() {
        return dynamic_cast<Standins::KeptNotifications&>(*driver->Game.Outside.notifications);
    }
    system_clock::time_point Now() { return driver->Game.Clock.UtcNow(); }

    /// The one reminder kept among `ids`; it fails unless there is exactly one.
    std::optional<std::pair<int, Platform::Notifications::Notification>> OneOf(std::span<const int> ids) {
        std::optional<std::pair<int, Platform::Notifications::Notification>> found;
        for (const auto& [id, notification] : Kept().Kept) {
            if (std::ranges::count(ids, id) == 0) continue;
            EXPECT_FALSE(found) << "two reminders of one family: " << found->first << " and " << id;
            found.emplace(id, notification);
        }
        // With no match the result is empty and nothing has failed yet: the caller decides whether
        // that is wrong. DelayOf passes the emptiness on, which is how a reminder that stays away
        // is expected.
        return found;
    }

    /// The gap from now until the reminder of that family.
    std::optional<system_clock::duration> DelayOf(std::span<const int> ids) {
        const auto reminder = OneOf(ids);
        if (!reminder) return std::nullopt;
        // Rounding to whole seconds hides the fractions that the simulation's frames add, so
        // delays can be compared for equality.
        return round<seconds>(reminder->second.fireTime - Now());
    }

    // The game's local time is UTC, so that the evening reminder's hour is known.
    Testing::ScopedVariable zone{"TZ", "UTC"};
};

TEST_F(Reminders, APauseSchedulesOneOfEachFamilyAndAResumeTakesThemAllDown) {
    Open();
    SaveSystem::Instance->resetLuckyWheelTicks = Ticks::From(Now() + hours(3));
    Do("pause");
    EXPECT_EQ(Kept().Kept.size(), 5u);
    EXPECT_EQ(Kept().Channels.at("Blackjack").name, "Default Channel");

    struct Family {
        std::string name;
        std::span<const int> ids;
        // Texts of the Lucky family are numbered from 1 while titles and ids start at 0: the id at
        // index 0 goes with Push.Title.Lucky0 and Push.Msg.Lucky1.
        int firstText;
    };
    const Family families[] = {{"Day", NotificationManager::ID_ANDROID_Day, 0},
                               {"Week", NotificationManager::ID_ANDROID_Week, 0},
                               {"Night", NotificationManager::ID_ANDROID_Night, 0},
                               {"VipEnd", NotificationManager::ID_ANDROID_VipEnd, 0},
                               {"Lucky", std::span(NotificationManager::ID_ANDROID_Lucky).first(2), 1}};
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        const auto reminder = OneOf(family.ids);
        ASSERT_TRUE(reminder);
        const auto& [id, notification] = *reminder;
        // The position of the id within its family selects the wording, so the title and text must
        // match whichever id was picked.
        const int i = static_cast<int>(std::ranges::find(family.ids, id) - family.ids.begin());
        EXPECT_EQ(notification.title, Engine::Translate(fmt::format("Push.Title.{}{}", family.name, i)));
        // This text carries a percentage filled in when it is scheduled, so only its form can be
        // checked.
        if (family.name == "Day" && i == 2) {
            EXPECT_THAT(notification.text, testing::MatchesRegex("[0-9][0-9]% .*"));
        } else {
            EXPECT_EQ(notification.text,
                      Engine::Translate(fmt::format("Push.Msg.{}{}", family.name, family.firstText + i)));
        }
        EXPECT_EQ(notification.channel, "Blackjack");
        EXPECT_EQ(notification.smallIcon, "icon_0");
        EXPECT_EQ(notification.largeIcon, "icon_1");
    }
    EXPECT_EQ(DelayOf(NotificationManager::ID_ANDROID_Day), hours(24));
    EXPECT_EQ(DelayOf(NotificationManager::ID_ANDROID_Week), hours(168));
    EXPECT_EQ(OneOf(NotificationManager::ID_ANDROID_Night)->second.fireTime,
              Standins::SimulatedClock::StartDay + hours(21));
    EXPECT_EQ(DelayOf(NotificationManager::ID_ANDROID_Lucky), hours(3));
    EXPECT_EQ(OneOf(NotificationManager::ID_ANDROID_VipEnd)->second.fireTime,
              Ticks::ToTimePoint(SaveSystem::Instance->resetVipDateTicks) + hours(24));

    // A reminder already shown goes as well, and so do the ids that no family schedules any more.
    Kept().Send({.title = "left over"}, 10031);
    // Eleven hours go past the lucky reminder's three, so the resume meets a reminder whose moment
    // has come as well as some still waiting.
    driver->Game.Clock.Advance(11 * 3600);
    Do("resume");
    EXPECT_THAT(Kept().Kept, testing::IsEmpty());
}

TEST_F(Reminders, WaitForTheirMomentsAndFallBackOrStayAwayWithoutOne) {
    const struct {
        const char* when;
        /// The local time of day at the pause.
        double hour;
        int64_t luckyIn, vipDecayIn;
        std::optional<system_clock::duration> night, lucky, vipEnd;
    } cases[] = {
        {"at half past eight", 20.5, 0, 2 * Ticks::PerHour, minutes(30), minutes(10), hours(26)},
        {"at nine", 21, -Ticks::PerHour, 2 * Ticks::PerHour, hours(24), minutes(10), hours(26)},
        {"with no VIP period", 10, 0, 0, hours(11), minutes(10), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Open();
        const auto pause = Standins::SimulatedClock::StartDay + round<seconds>(duration<double>(c.hour * 3600));
        driver->Game.Clock.Advance(duration<double>(pause - Now()).count());
        const int64_t now = Ticks::From(Now());
        // Zero stands for no time at all, so it is stored as it is and not turned into the present
        // moment.
        SaveSystem::Instance->resetLuckyWheelTicks = c.luckyIn == 0 ? 0 : now + c.luckyIn;
        SaveSystem::Instance->resetVipDateTicks = c.vipDecayIn == 0 ? 0 : now + c.vipDecayIn;
        Do("pause");
        EXPECT_EQ(DelayOf(NotificationManager::ID_ANDROID_Night), c.night);
        EXPECT_EQ(DelayOf(NotificationManager::ID_ANDROID_Lucky), c.lucky);
        EXPECT_EQ(DelayOf(NotificationManager::ID_ANDROID_VipEnd), c.vipEnd);
    }
}

TEST_F(Reminders, WithNotificationsOffNothingIsScheduledOrTakenDown) {
    Open({"Notification=false"});
    Kept().Send({.title = "shown before they were switched off"}, 10001);
    Do("pause");
    Do("resume");
    // The one left is the reminder sent by hand: the pause added nothing to it and the resume did
    // not remove it.
    EXPECT_EQ(Kept().Kept.size(), 1u);
}

}  // namespace
