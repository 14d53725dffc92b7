#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Notifications.h"

struct sd_bus;

namespace Desktop {

/// The desktop's notifications, over the session bus. Each waits in this process until its moment, so a
/// notification is shown only while the game runs, minimised or not. With no bus, one line says so and
/// nothing is shown.
class BusNotifications : public Platform::Notifications {
public:
    /// A picture named NAME is `pictures / "NAME@2x.png"`. An empty `address` is the player's session bus.
    explicit BusNotifications(std::filesystem::path pictures, const std::string& address = {});
    ~BusNotifications() override;
    BusNotifications(const BusNotifications&) = delete;
    BusNotifications& operator=(const BusNotifications&) = delete;

    void RegisterChannel(const Channel& channel) override;
    int Send(const Notification& notification, std::optional<int> id = {}) override;
    bool Update(int id, const Notification& notification) override;
    void Cancel(int id) override;
    Status StatusOf(int id) const override;

private:
    struct Entry {
        Notification notification;
        Status status = Status::Scheduled;
        /// The desktop's number for it once shown, and 0 before.
        uint32_t shownAs = 0;
        /// Changes whenever its content does, so that a send that raced a change is not taken for it.
        uint64_t version = 0;
    };

    /// The one thread that talks on the bus: it shows what is due and takes down what was cancelled.
    void Deliver();
    uint32_t Show(const Entry& entry);
    void TakeDown(uint32_t shownAs);
    /// The log is the game thread's, so the deliverer's troubles wait for it there.
    void ReportProblems() const;

    std::filesystem::path pictures;
    sd_bus* bus = nullptr;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::map<std::string, Channel> channels;
    std::map<int, Entry> entries;
    std::vector<uint32_t> toTakeDown;
    mutable std::vector<std::string> problems;
    uint64_t versions = 0;
    int nextId = 1;
    bool stopping = false;
    std::thread deliverer;
};

}  // namespace Desktop
