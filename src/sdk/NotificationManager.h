#pragma once

#include <string>
#include <vector>

#include "sdk/GameNotification.h"

namespace Zelmor::Sdk {

/// The service layer's notifications, scheduled for the game. Each registered id has at most one notification
/// on the device at a time, whose device id is kept in the preferences under "gdenot_" and the id, so that the
/// next resume or start-up can take it back.
class NotificationManager {
public:
    static constexpr const char* NOT_PREFS_PREFIX = "gdenot_";
    static constexpr const char* SmallIcon = "icon_0";
    static constexpr const char* LargeIcon = "icon_1";

    static inline std::string ANDROID_CHANNEL_ID;
    /// Every registered notification's id; it only grows.
    static inline std::vector<int> NOTIFICATION_IDS;

    /// Registers the channel and the notifications, and removes what an earlier run left.
    static void Init(const std::string& androidChannelID, const std::vector<GameNotification>& notifications);
    static void RemoveAllNotifications();
    static void CreateNotification(int id, GameNotification::DateTime fireTime, const std::string& titleTerm,
                                   const std::string& titleTermIOS, const std::string& messageTerm);
    static void CreateNotification(int id, GameNotification::DateTime fireTime, const GameNotification::Texts& texts);

private:
    static void Send(int id, GameNotification::DateTime fireTime, const std::string& title, const std::string& message);
};

}  // namespace Zelmor::Sdk
