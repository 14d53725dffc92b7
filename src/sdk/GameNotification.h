#pragma once

#include <chrono>
#include <string>

namespace Zelmor::Sdk {

/// A notification that the service layer schedules for the game at each pause, once its time is set.
class GameNotification {
public:
    using DateTime = std::chrono::system_clock::time_point;

    struct Texts {
        std::string textTitle, textTitleIOS, textMessage;
    };

    /// With the terms of its title and message.
    GameNotification(int id, std::string keyTitle, std::string keyTitleIOS, std::string keyMessage);
    /// With texts ready to show.
    GameNotification(int id, Texts texts);

    int Id() const { return id; }
    bool ShouldSchedule() const { return shouldSchedule; }
    /// Arms it for that moment, from the next pause on.
    void SetNotificationTime(DateTime time);
    void RemoveFromScheduling() { shouldSchedule = false; }
    /// At a pause: sends it if it is armed and its time lies ahead.
    void Schedule() const;

private:
    int id;
    std::string keyTitle, keyTitleIOS, keyMessage;
    DateTime fireTime = DateTime::min();
    bool shouldSchedule = false;
    bool isTextsNotification = false;
    Texts texts;
};

}  // namespace Zelmor::Sdk
