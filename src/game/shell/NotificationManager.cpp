#include "game/shell/NotificationManager.h"

#include "game/state/Persistent.h"

namespace Game {

void NotificationManager::OnCreate() {
    BecomeInstance(Instance, *this);
}

void NotificationManager::CreateNotifications() {
    Log::Info("There are no reminders to schedule yet");
}

void NotificationManager::RemoveAllNotifications() {
    Log::Info("There are no reminders to cancel yet");
}

}  // namespace Game
