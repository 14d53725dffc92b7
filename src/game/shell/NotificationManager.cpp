/*
 * Keeps the device's local reminders in step with the save: OnStart registers the channel and
 * clears what is left over, and CreateNotifications draws one text per family and schedules it. A
 * single drawn index picks the id, title and text together, so a family's texts must never
 * outnumber its ids. Delays are worked out from the saved moments and the clock service, and one
 * of zero or less means there is nothing to wait for.
 */
#include "game/shell/NotificationManager.h"

#include <ctime>
#include <span>

#include "game/state/Persistent.h"
#include "game/state/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "sdk/Ticks.h"

namespace Game {
namespace {

using namespace std::chrono;
using Platform::Notifications;
namespace Ticks = Zelmor::Sdk::Ticks;

constexpr hours DayDelay{24}, WeekDelay{168};
constexpr minutes LuckyFallback{10};
constexpr int NightHour = 21;

Notifications& Device() {
    return Services().notifications;
}

system_clock::time_point Now() {
    return Services().clock.UtcNow();
}

/// From now to a saved moment; zero for a moment never set or out of any clock's range.
NotificationManager::Delay UntilSaved(int64_t ticks, NotificationManager::Delay later = {}) {
    // Checked before the conversion, which needs a moment in range. Callers read the zero as
    // nothing to wait for.
    if (!Ticks::IsRepresentable(ticks)) return {};
    // Negative once the moment has passed: saved five hours ago, it gives -5 hours, or 19 hours
    // when a day is added through the last parameter.
    return Ticks::ToTimePoint(ticks) + later - Now();
}

// Numbers run on from firstNumber while the list starts at 0, so the stem "Push.Msg.Lucky" with
// count 2 and first number 1 yields the texts of Lucky1 and Lucky2.
std::vector<std::string> Translations(std::string_view stem, int count, int firstNumber = 0) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(Format(Translate(fmt::format("{}{}", stem, firstNumber + i))));
    return texts;
}

}  // namespace

void NotificationManager::OnCreate() {
    BecomeInstance(Instance, *this);
}

void NotificationManager::OnStart() {
    // Comes before any sending, since each notification names this channel.
    Device().RegisterChannel(Notifications::Channel::ForGame(ANDROID_CHANNEL_ID));
    // What an earlier run left goes at launch.
    RemoveAllNotifications();
}

void NotificationManager::RemoveAllNotifications() {
    for (const int id : IDS) {
        // Ids the device knows nothing of are skipped.
        if (Device().StatusOf(id) != Notifications::Status::None) Device().Cancel(id);
    }
}

void NotificationManager::RebuildTexts() {
    // Fills index 2 as well, which the next statement replaces with a text holding a number from
    // 11 to 98.
    ListOfDayNotification = Translations("Push.Msg.Day", 6);
    // The only text with a number in it, which is made up afresh each time.
    ListOfDayNotification[2] = Format(Translate("Push.Msg.Day2"), 11 + Chance().Below(88));
    ListOfWeekNotification = Translations("Push.Msg.Week", 7);
    ListOfNightsNotification = Translations("Push.Msg.Night", 3);
    ListOfVipEndsNotification = Translations("Push.Msg.VipEnd", 5);
    ListOfLuckyWheelNotification = Translations("Push.Msg.Lucky", 2, 1);
}

// Does nothing when the player has notifications off. The check for the save also covers the delay
// methods called below, which read it unchecked.
void NotificationManager::CreateNotifications() {
    if (!SaveSystem::Instance || !SaveSystem::Instance->Notification) return;
    RebuildTexts();
    const auto draw = [](const std::vector<std::string>& texts) {
        return static_cast<int>(Chance().Below(texts.size()));
    };
    // Drawing 3 for the day family sends id 10004 with the title Push.Title.Day3 and the text of
    // Push.Msg.Day3.
    const auto schedule = [this](std::string_view family, std::span<const int> ids,
                                 const std::vector<std::string>& texts, int i, Delay delay) {
        SingleNotificationLocal(ids[i], fmt::format("Push.Title.{}{}", family, i), texts[i], delay);
    };

    int i = draw(ListOfDayNotification);
    schedule("Day", ID_ANDROID_Day, ListOfDayNotification, i, DayDelay);
    i = draw(ListOfWeekNotification);
    schedule("Week", ID_ANDROID_Week, ListOfWeekNotification, i, WeekDelay);
    i = draw(ListOfNightsNotification);
    schedule("Night", ID_ANDROID_Night, ListOfNightsNotification, i, TicksForTonight());
    // This family is left out when its moment has passed, unlike the wheel's, which falls back to
    // ten minutes.
    if (Ticks24BeforeVipEnd() > Delay::zero()) {
        i = draw(ListOfVipEndsNotification);
        schedule("VipEnd", ID_ANDROID_VipEnd, ListOfVipEndsNotification, i, Ticks24BeforeVipEnd());
    }
    const Delay lucky = TicksForBronzeLuckyAvailable();
    i = draw(ListOfLuckyWheelNotification);
    schedule("Lucky", ID_ANDROID_Lucky, ListOfLuckyWheelNotification, i,
             lucky > Delay::zero() ? lucky : duration_cast<Delay>(LuckyFallback));
}

void NotificationManager::SingleNotificationLocal(int id, const std::string& titleTerm, const std::string& text,
                                                  Delay delay) {
    // A moment already gone is dropped, not sent at once.
    if (delay <= Delay::zero()) return;
    const Notifications::Notification notification{.channel = ANDROID_CHANNEL_ID,
                                                   .title = Translate(titleTerm),
                                                   .text = text,
                                                   .smallIcon = "icon_0",
                                                   .largeIcon = "icon_1",
                                                   .fireTime = Now() + delay};
    // A waiting reminder is updated in place. If that fails, it is sent as new, and one in any
    // other state but None is cancelled first, so the id is not used twice.
    switch (Device().StatusOf(id)) {
        case Notifications::Status::Scheduled:
            if (Device().Update(id, notification)) return;
            Log::Warning("BAD NOTIFICATION UPDATE: {} is no longer scheduled", id);
            break;
        case Notifications::Status::None: break;
        default: Device().Cancel(id); break;
    }
    Device().Send(notification, id);
}

NotificationManager::Delay NotificationManager::TicksForTonight() const {
    const system_clock::time_point now = Now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // From 21:00 on, the target is tomorrow: 20:30 gives 30 minutes, 21:15 gives 23 hours 45
    // minutes. A day past the month's end is carried over by mktime.
    if (local.tm_hour >= NightHour) ++local.tm_mday;
    local.tm_hour = NightHour;
    local.tm_min = local.tm_sec = 0;
    // Lets mktime work out whether summer time holds at the target, which may differ from now.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local)) - now;
}

// The day is added to the saved moment, so two hours after it 22 hours remain.
NotificationManager::Delay NotificationManager::Ticks24BeforeVipEnd() const {
    return UntilSaved(SaveSystem::Instance->resetVipDateTicks, duration_cast<Delay>(DayDelay));
}

// Zero or less once the wheel is free; CreateNotifications then uses its fallback.
NotificationManager::Delay NotificationManager::TicksForBronzeLuckyAvailable() const {
    return UntilSaved(SaveSystem::Instance->resetLuckyWheelTicks);
}

}  // namespace Game
