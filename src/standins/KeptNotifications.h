#pragma once

#include <map>

#include "platform/Clock.h"
#include "platform/Notifications.h"

namespace Standins {

/// Keeps the notifications it is given and shows none: one counts as shown once the clock passes its moment.
class KeptNotifications : public Platform::Notifications {
public:
    explicit KeptNotifications(const Platform::Clock& clock) : clock(clock) {}

    void RegisterChannel(const Channel& channel) override { Channels[channel.id] = channel; }

    int Send(const Notification& notification, std::optional<int> id = {}) override {
        if (!id) {
            while (Kept.contains(nextId)) ++nextId;
            id = nextId++;
        }
        Kept[*id] = notification;
        return *id;
    }

    bool Update(int id, const Notification& notification) override {
        if (StatusOf(id) != Status::Scheduled) return false;
        Kept[id] = notification;
        return true;
    }

    void Cancel(int id) override { Kept.erase(id); }

    Status StatusOf(int id) const override {
        const auto found = Kept.find(id);
        if (found == Kept.end()) return Status::None;
        return found->second.fireTime > clock.UtcNow() ? Status::Scheduled : Status::Delivered;
    }

    std::map<std::string, Channel> Channels;
    /// By id, shown or not.
    std::map<int, Notification> Kept;

private:
    const Platform::Clock& clock;
    int nextId = 1;
};

}  // namespace Standins
