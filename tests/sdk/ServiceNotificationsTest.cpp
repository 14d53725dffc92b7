/*
 * Runs the whole game on simulated devices, with the service layer started on records that each
 * test chooses, and checks what reaches the device. Records are sent when the app pauses and taken
 * back when it resumes, and the preferences remember which device id belongs to which record,
 * across runs too. The last test follows a screenshot through the cache folder to the device's
 * share call.
 */
#include <gmock/gmock.h>

#include "driver/Simulation.h"
#include "game/services/AdsExtension.h"
#include "scenes/Boot.h"
#include "sdk/NotificationManager.h"
#include "sdk/ZelmManager.h"
#include "standins/KeptNotifications.h"
#include "standins/MemoryStore.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono;
using Zelmor::Sdk::GameNotification;
using Zelmor::Sdk::ZelmManager;

/// The game with its service layer started on the records given, and the share's cache in a folder of its own.
class ServiceLayer : public testing::Test {
protected:
    void Start(std::vector<GameNotification> records) {
        Scenes::Boot(game.App);
        ZelmManager::I->Init(Zelmor::Sdk::Mode::Production, ZelmManager::LogLevel::Verbose,
                             std::make_unique<Game::AdsExtension>(), {}, std::nullopt, "Blackjack", std::move(records),
                             false);
        game.App.Launch("Gameplay");
        for (int frame = 0; frame < 600 && !ZelmManager::I->IsInitialized(); ++frame) game.Frame();
        ASSERT_TRUE(ZelmManager::I->IsInitialized());
    }

    Standins::KeptNotifications& Device() {
        return dynamic_cast<Standins::KeptNotifications&>(*game.Outside.notifications);
    }
    /// The service layer's own, without the game's reminders, whose ids are fixed and far above.
    std::map<int, Platform::Notifications::Notification> Kept() {
        // A copy, so the erasing below leaves the device's own entries alone.
        std::map<int, Platform::Notifications::Notification> kept = Device().Kept;
        std::erase_if(kept, [](const auto& entry) { return entry.first >= 10'000; });
        return kept;
    }
    // Tells three cases apart: -1 means that nothing was ever stored for the record, 0 that its
    // notification was taken back, and another value is the id on the device.
    int32_t DeviceIdOf(int id) { return preferences.Get<int32_t>(fmt::format("gdenot_{}", id), -1); }
    system_clock::time_point Now() { return game.Clock.UtcNow(); }

    // The order of these members matters: the folder exists before the variable names it, and the
    // variable is set before the game is constructed. They are destroyed in reverse.
    Testing::TemporaryFolder cache;
    Testing::ScopedVariable cacheHome{"XDG_CACHE_HOME", cache.Path().c_str()};
    Standins::MemoryStore save, preferences;
    Engine::Random chance{1};
    Drive::Simulation game{save, preferences, chance};
};

TEST_F(ServiceLayer, AnArmedRecordIsSentAtPauseAndTakenBackAtResume) {
    GameNotification armed(1, "Push.Title.Day0", "", "Push.Msg.Day0");
    GameNotification past(2, GameNotification::Texts{"Too late", "", "It is over"});
    const GameNotification idle(3, "Push.Title.Day1", "", "Push.Msg.Day1");
    // Only the first record may be sent: the second is set to a second ago, and the third is never
    // given a time.
    Start({armed, past, idle});
    ZelmManager::I->GetNotificationByID(1)->SetNotificationTime(Now() + hours(1));
    ZelmManager::I->GetNotificationByID(2)->SetNotificationTime(Now() - seconds(1));

    const Testing::LogCapture log;
    game.App.SetPaused(true);
    ASSERT_EQ(Kept().size(), 1u);
    const auto [deviceId, notification] = *Kept().begin();
    EXPECT_EQ(DeviceIdOf(1), deviceId);
    // The record was made with translation keys, and the device receives the translated words.
    EXPECT_EQ(notification.title, Engine::Translate("Push.Title.Day0"));
    EXPECT_EQ(notification.text, Engine::Translate("Push.Msg.Day0"));
    EXPECT_EQ(notification.channel, "Blackjack");
    EXPECT_EQ(Device().Channels.at("Blackjack").description, "Game notifications");
    EXPECT_TRUE(log.Contains("Notification  id 2 is scheduled to the past. I'm not scheduling it"));
    EXPECT_EQ(DeviceIdOf(3), -1);

    game.App.SetPaused(false);
    EXPECT_THAT(Kept(), testing::IsEmpty());
    // The stored id is reset as well, so a later start does not try to take down a notification
    // that is gone.
    EXPECT_EQ(DeviceIdOf(1), 0);
}

TEST_F(ServiceLayer, ARecordScheduledAgainWhileStillScheduledIsUpdatedInPlace) {
    Start({GameNotification(1, GameNotification::Texts{"First", "", "first"})});
    GameNotification& record = *ZelmManager::I->GetNotificationByID(1);
    record.SetNotificationTime(Now() + hours(1));
    // Scheduled directly, without a pause, so the second call below meets a notification that is
    // still waiting.
    record.Schedule();
    const int32_t first = DeviceIdOf(1);
    record.SetNotificationTime(Now() + hours(2));
    record.Schedule();
    // Had it been sent anew, the first would linger where no resume could cancel it.
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(DeviceIdOf(1), first);
    EXPECT_EQ(Kept().at(first).fireTime, Now() + hours(2));

    // Once shown, the next scheduling takes it down and sends a new one.
    game.Clock.Advance(3 * 3600);
    // The clock has moved three hours, past the fire time two hours ahead, so the earlier
    // notification counts as shown and is not updated in place.
    record.SetNotificationTime(Now() + hours(1));
    record.Schedule();
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_NE(DeviceIdOf(1), first);
}

TEST_F(ServiceLayer, WhatAnEarlierRunLeftIsTakenDownAtStartUp) {
    // Leaves what an earlier run would: a notification on the device, and its id under the key of
    // record 1. This has to happen before Start, which does the clearing.
    preferences.Set("gdenot_1", int32_t{Device().Send({.title = "from last time"})});
    Start({GameNotification(1, "Push.Title.Day0", "", "Push.Msg.Day0")});
    EXPECT_THAT(Kept(), testing::IsEmpty());
    EXPECT_EQ(DeviceIdOf(1), 0);
}

/// Starts what it is given, as a caller of the service layer does.
class Sharer : public Engine::Component {
public:
    // Hands a routine to the component's own Start, which then runs it over the following frames.
    void Share(Engine::Routine routine) { Start(std::move(routine)); }
};

TEST_F(ServiceLayer, AScreenshotIsSharedAsAPictureInTheCacheOverTheLastOne) {
    Start({});
    const std::filesystem::path file = cache.Path() / "blackjack/shared.png";
    std::filesystem::create_directories(file.parent_path());
    // An older file lies at the target, so the check of the contents below also shows that it is
    // overwritten.
    Testing::WriteFile(file, "an older capture");

    Sharer& sharer = game.App.Scenes.Root().AddChild("Sharer").Add<Sharer>();
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // false.
    std::optional<bool> shared;
    sharer.Share(ZelmManager::I->TakeScreenshotAndShare("Look", "My win", [&](bool done) { shared = done; }));
    for (int frame = 0; frame < 3; ++frame) game.Frame();
    ASSERT_EQ(shared, true);
    // A PNG file begins with one byte that is not text, followed by these three letters.
    EXPECT_EQ(Testing::ReadFile(file).substr(1, 3), "PNG");
    ASSERT_EQ(game.Device.Shared.size(), 1u);
    EXPECT_EQ(game.Device.Shared[0].file, file);
    EXPECT_EQ(game.Device.Shared[0].subject, "Look");
    EXPECT_EQ(game.Device.Shared[0].text, "My win");
    EXPECT_EQ(game.Device.Shared[0].link, game.Settings.Get("StorePageLink"));
}

}  // namespace
