#pragma once

#include <string>
#include <vector>

#include "sdk/GameNotification.h"

namespace Zelmor::Sdk {

/// The service layer's notifications, scheduled for the game. This desktop has no notification service for
/// them yet: the bookkeeping is kept, and nothing is shown.
class NotificationManager {
public:
    static constexpr const char* NOT_PREFS_PREFIX = "gdenot_";

    static inline std::string ANDROID_CHANNEL_ID;
    /// Every registered notification's id; it only grows.
    static inline std::vector<int> NOTIFICATION_IDS;

    /// Registers the channel and the notifications, and removes what an earlier run left.
    static void Init(const std::string& androidChannelID, const std::vector<GameNotification>& notifications);
    static void RemoveAllNotifications();
    static void CreateNotification(int id, GameNotification::DateTime fireTime, const std::string& titleTerm,
                                   const std::string& titleTermIOS, const std::string& messageTerm);
    static void CreateNotification(int id, GameNotification::DateTime fireTime, const GameNotification::Texts& texts);
    static void RequestIOSAuthorization() {}

private:
    static void Send(int id, GameNotification::DateTime fireTime, const std::string& title, const std::string& message);
};

}  // namespace Zelmor::Sdk
