#pragma once

#include "game/Prelude.h"

namespace Game {

/// The game's own reminders, scheduled while it is away and cancelled when it comes back. One lives for the
/// whole run. The reminders come with the desktop's notifications; until then there is nothing to schedule or
/// cancel.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;
    static constexpr const char* ANDROID_CHANNEL_ID = "Blackjack";

    void CreateNotifications();
    void RemoveAllNotifications();

    void OnCreate() override;
};

}  // namespace Game
