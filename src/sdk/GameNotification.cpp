/*
 * Holds one notification, described by keys or by finished texts, and passes it to
 * NotificationManager when it is armed and its time is still ahead. Scheduling leaves it armed, so
 * each later call sends it again until the time passes or it is removed.
 */
#include "sdk/GameNotification.h"

#include "engine/App.h"
#include "platform/Clock.h"
#include "sdk/NotificationManager.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

GameNotification::GameNotification(int id, std::string keyTitle, std::string keyTitleIOS, std::string keyMessage)
    : id(id), keyTitle(std::move(keyTitle)), keyTitleIOS(std::move(keyTitleIOS)), keyMessage(std::move(keyMessage)) {}

GameNotification::GameNotification(int id, Texts texts) : id(id), isTextsNotification(true), texts(std::move(texts)) {}

void GameNotification::SetNotificationTime(DateTime time) {
    fireTime = time;
    shouldSchedule = true;
}

void GameNotification::Schedule() const {
    if (!shouldSchedule) return;
    // A time equal to the present moment counts as past and is only logged.
    if (fireTime <= Engine::Services().clock.UtcNow()) {
        return ZelmManager::LogWaring(
            fmt::format("Notification  id {} is scheduled to the past. I'm not scheduling it", id));
    }
    if (isTextsNotification) return NotificationManager::CreateNotification(id, fireTime, texts);
    NotificationManager::CreateNotification(id, fireTime, keyTitle, keyTitleIOS, keyMessage);
}

}  // namespace Zelmor::Sdk
