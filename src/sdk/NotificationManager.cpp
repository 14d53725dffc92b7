#include "sdk/NotificationManager.h"

#include "engine/App.h"
#include "platform/Store.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {
namespace {

std::string KeyOf(int id) {
    return NotificationManager::NOT_PREFS_PREFIX + std::to_string(id);
}

}  // namespace

void NotificationManager::Init(const std::string& androidChannelID,
                               const std::vector<GameNotification>& notifications) {
    ANDROID_CHANNEL_ID = androidChannelID;
    for (const GameNotification& notification : notifications) NOTIFICATION_IDS.push_back(notification.Id());
    RemoveAllNotifications();
}

void NotificationManager::RemoveAllNotifications() {
    ZelmManager::LogVerbose("Removing Notifications");
    Platform::Store& preferences = Engine::Services().preferences;
    for (const int id : NOTIFICATION_IDS) {
        // Nothing was ever handed to a device, so forgetting its id is all there is to cancelling it.
        if (preferences.Get<int32_t>(KeyOf(id), 0) != 0) preferences.Set(KeyOf(id), int32_t{0});
    }
    Engine::App::Current().FlushLater(preferences);
}

void NotificationManager::CreateNotification(int id, GameNotification::DateTime fireTime, const std::string& titleTerm,
                                             const std::string&, const std::string& messageTerm) {
    Send(id, fireTime, Engine::Translate(titleTerm), Engine::Translate(messageTerm));
}

void NotificationManager::CreateNotification(int id, GameNotification::DateTime fireTime,
                                             const GameNotification::Texts& texts) {
    Send(id, fireTime, texts.textTitle, texts.textMessage);
}

void NotificationManager::Send(int id, GameNotification::DateTime, const std::string& title, const std::string&) {
    ZelmManager::LogWaring(fmt::format("There is no notification service yet, so \"{}\" ({}) is not sent", title, id));
}

}  // namespace Zelmor::Sdk
