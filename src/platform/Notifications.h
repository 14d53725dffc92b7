#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Platform {

/// The device's local notifications: each is shown when its moment comes, on a channel registered first.
class Notifications {
public:
    using Moment = std::chrono::system_clock::time_point;

    enum class Status {
        /// No notification has this id.
        None,
        Scheduled,
        /// Shown already.
        Delivered,
        /// The device cannot tell.
        Unavailable,
    };

    struct Channel {
        std::string id = {}, name = {}, description = {};
        /// As a phone grades it: 3 default, 4 high, 5 urgent.
        int importance = 3;
        bool canBypassDnd = false, canShowBadge = true, enableLights = false, enableVibration = true;
        bool lockScreenPublic = false;

        /// The one channel of the game's reminders, under whichever id its scheduler gives it.
        static Channel ForGame(std::string id) {
            return {.id = std::move(id),
                    .name = "Default Channel",
                    .description = "Game notifications",
                    .importance = 4,
                    .canBypassDnd = true,
                    .canShowBadge = false,
                    .enableLights = true,
                    .enableVibration = false,
                    .lockScreenPublic = true};
        }
    };

    struct Notification {
        std::string channel = {}, title = {}, text = {};
        /// Names of pictures that the game ships.
        std::string smallIcon = {}, largeIcon = {};
        Moment fireTime = {};
    };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Schedules `notification` and returns its id: `id` if one is given, which replaces any notification
    /// under it, and else a new one.
    virtual int Send(const Notification& notification, std::optional<int> id = {}) = 0;
    /// Gives a scheduled notification new content. False if `id` is not scheduled.
    virtual bool Update(int id, const Notification& notification) = 0;
    /// Removes a scheduled notification, and takes down one that was shown.
    virtual void Cancel(int id) = 0;
    virtual Status StatusOf(int id) const = 0;
};

}  // namespace Platform
