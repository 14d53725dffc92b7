#include "game/shell/NotificationManager.h"

#include "game/state/Persistent.h"

namespace Game {

void NotificationManager::OnCreate() {
    BecomeInstance(Instance, *this);
}

void NotificationManager::CreateNotifications() {}

void NotificationManager::RemoveAllNotifications() {}

}  // namespace Game
