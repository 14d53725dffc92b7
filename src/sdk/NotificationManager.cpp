/*
 * Schedules device notifications under the game's own ids and keeps the device id of each in the
 * preferences, where 0 means none. Both CreateNotification overloads end in Send, which updates a
 * notification that is still scheduled or else sends a new one. RemoveAllNotifications goes
 * through NOTIFICATION_IDS, so it reaches just the ids that were registered there.
 */
#include "sdk/NotificationManager.h"

#include "engine/App.h"
#include "platform/Notifications.h"
#include "platform/Store.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {
namespace {

using Status = Platform::Notifications::Status;

// For id 7 the key is "gdenot_7"; if the device answers Send with 42, that key holds 42, and the
// next Send for 7 asks after 42.
std::string KeyOf(int id) {
    return NotificationManager::NOT_PREFS_PREFIX + std::to_string(id);
}

Platform::Notifications& Device() {
    return Engine::Services().notifications;
}

}  // namespace

void NotificationManager::Init(const std::string& androidChannelID,
                               const std::vector<GameNotification>& notifications) {
    ANDROID_CHANNEL_ID = androidChannelID;
    for (const GameNotification& notification : notifications) NOTIFICATION_IDS.push_back(notification.Id());
    Device().RegisterChannel(Platform::Notifications::Channel::ForGame(androidChannelID));
    // Comes after the ids are listed, because it finds the leftovers of an earlier run through
    // that list.
    RemoveAllNotifications();
}

void NotificationManager::RemoveAllNotifications() {
    ZelmManager::LogVerbose("Removing Notifications");
    Platform::Store& preferences = Engine::Services().preferences;
    for (const int id : NOTIFICATION_IDS) {
        const int32_t deviceId = preferences.Get<int32_t>(KeyOf(id), 0);
        // A notification that the device no longer knows keeps its stored id; Send also treats
        // that as none and overwrites it.
        if (deviceId == 0 || Device().StatusOf(deviceId) == Status::None) continue;
        Device().Cancel(deviceId);
        preferences.Set(KeyOf(id), int32_t{0});
    }
    Engine::App::Current().FlushLater(preferences);
}

void NotificationManager::CreateNotification(int id, GameNotification::DateTime fireTime, const std::string& titleTerm,
                                             const std::string&, const std::string& messageTerm) {
    // The terms are translated at scheduling time, so the device receives finished texts.
    Send(id, fireTime, Engine::Translate(titleTerm), Engine::Translate(messageTerm));
}

void NotificationManager::CreateNotification(int id, GameNotification::DateTime fireTime,
                                             const GameNotification::Texts& texts) {
    Send(id, fireTime, texts.textTitle, texts.textMessage);
}

void NotificationManager::Send(int id, GameNotification::DateTime fireTime, const std::string& title,
                               const std::string& message) {
    Platform::Store& preferences = Engine::Services().preferences;
    const int32_t saved = preferences.Get<int32_t>(KeyOf(id), 0);
    const Platform::Notifications::Notification notification{.channel = ANDROID_CHANNEL_ID,
                                                             .title = title,
                                                             .text = message,
                                                             .smallIcon = SmallIcon,
                                                             .largeIcon = LargeIcon,
                                                             .fireTime = fireTime};
    const Status status = saved == 0 ? Status::None : Device().StatusOf(saved);
    if (status == Status::Scheduled) {
        // Sending it anew as well would leave the first one where nothing could cancel it.
        if (Device().Update(saved, notification)) return;
        // A failed update doesn't end the call: it goes on to send a new notification, whose id
        // replaces the saved one.
        ZelmManager::LogError(fmt::format("Bad Notification update: notification {} is no longer scheduled", saved));
    } else if (status != Status::None) {
        // The saved id is about to be overwritten, so the old notification has to be cancelled
        // while its id is still known.
        Device().Cancel(saved);
    }
    preferences.Set(KeyOf(id), static_cast<int32_t>(Device().Send(notification)));
    Engine::App::Current().FlushLater(preferences);
}

}  // namespace Zelmor::Sdk
