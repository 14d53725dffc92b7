#pragma once

#include <array>
#include <chrono>

#include "game/Prelude.h"

namespace Game {

/// The game's own reminders: while the game is away, one of each family is scheduled for the moment it speaks
/// of, and when it comes back all are taken down. One lives for the whole run.
class NotificationManager : public Component {
public:
    using Delay = std::chrono::system_clock::duration;

    static inline Ref<NotificationManager> Instance;
    static constexpr const char* ANDROID_CHANNEL_ID = "Blackjack";

    static constexpr std::array<int, 6> ID_ANDROID_Day{10001, 10002, 10003, 10004, 10005, 10006};
    static constexpr std::array<int, 7> ID_ANDROID_Week{10010, 10011, 10012, 10013, 10014, 10015, 10016};
    static constexpr std::array<int, 3> ID_ANDROID_Night{10021, 10022, 10023};
    static constexpr std::array<int, 5> ID_ANDROID_VipEnd{10024, 10025, 10026, 10027, 10028};
    /// 10031 is never scheduled, only cancelled.
    static constexpr std::array<int, 3> ID_ANDROID_Lucky{10029, 10030, 10031};
    /// Every id that cancelling covers, those no family uses any more among them.
    static constexpr std::array<int, 28> IDS = [] {
        std::array<int, 28> ids{};
        for (int i = 0; i < 6; ++i) ids[i] = 10001 + i;
        for (int i = 0; i < 22; ++i) ids[6 + i] = 10010 + i;
        return ids;
    }();

    /// Translated afresh before each scheduling.
    std::vector<std::string> ListOfDayNotification, ListOfWeekNotification, ListOfNightsNotification,
        ListOfVipEndsNotification, ListOfLuckyWheelNotification;

    /// Schedules a reminder of each family, if notifications are on.
    void CreateNotifications();
    /// Takes down every reminder, scheduled or shown.
    void RemoveAllNotifications();

    /// Until the next 21:00 of the device's local time.
    Delay TicksForTonight() const;
    /// Until one day after the VIP points next decay.
    Delay Ticks24BeforeVipEnd() const;
    /// Until the bronze wheel is free.
    Delay TicksForBronzeLuckyAvailable() const;

    void OnCreate() override;
    void OnStart() override;

private:
    void SingleNotificationLocal(int id, const std::string& titleTerm, const std::string& text, Delay delay);
    void RebuildTexts();
};

}  // namespace Game
