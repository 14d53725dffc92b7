/*
 * Shows notifications through sd-bus from a single worker thread, so that callers on the game's
 * side don't wait for a bus call. Public methods change the entries under the mutex and wake the
 * worker, which picks the earliest scheduled entry, sleeps until its time and shows it. The mutex
 * is released during each bus call, so an entry can change or vanish meanwhile; version numbers
 * reveal that afterwards. Errors met by the worker are queued and logged by the next public call
 * that reports them.
 */
#include "desktop/BusNotifications.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "platform/Log.h"

namespace Desktop {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
constexpr const char* AppName = "Blackjack";

sd_bus* Connect(const std::string& address) {
    sd_bus* bus = nullptr;
    int result = 0;
    if (address.empty()) {
        result = sd_bus_open_user(&bus);
    } else if ((result = sd_bus_new(&bus)) >= 0) {
        // A bus opened by address must be marked as a bus client before it starts, or the library
        // won't register with the bus daemon, as sd_bus_open_user does by itself.
        if ((result = sd_bus_set_address(bus, address.c_str())) >= 0 && (result = sd_bus_set_bus_client(bus, 1)) >= 0) {
            result = sd_bus_start(bus);
        }
    }
    if (result >= 0) return bus;
    // The bus may still be null here, which sd_bus_unref accepts.
    sd_bus_unref(bus);
    Platform::Log::Info("No desktop notifications: there is no session bus ({})", std::strerror(-result));
    return nullptr;
}

/// The freedesktop urgency (0 low, 1 normal, 2 critical) nearest a phone's importance.
uint8_t UrgencyOf(int importance) {
    return importance >= 5 ? 2 : importance >= 3 ? 1 : 0;
}

std::string UriOf(const std::filesystem::path& file) {
    return "file://" + std::filesystem::absolute(file).string();
}

}  // namespace

BusNotifications::BusNotifications(std::filesystem::path pictures, const std::string& address)
    : pictures(std::move(pictures)), bus(Connect(address)) {
    // Started in the body, once all members that the thread uses are built. Without a bus no
    // thread runs, and entries stay Scheduled.
    if (bus) deliverer = std::thread(&BusNotifications::Deliver, this);
}

BusNotifications::~BusNotifications() {
    {
        // Set under the mutex, so that the deliverer can't test the flag, miss the wake-up and
        // then sleep on.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (deliverer.joinable()) deliverer.join();
    // Closed only after the join, since the deliverer may be in the middle of a call on the bus
    // until then.
    sd_bus_flush_close_unref(bus);
}

void BusNotifications::RegisterChannel(const Channel& channel) {
    ReportProblems();
    std::lock_guard lock(mutex);
    channels[channel.id] = channel;
}

int BusNotifications::Send(const Notification& notification, std::optional<int> id) {
    ReportProblems();
    std::lock_guard lock(mutex);
    if (!id) {
        while (entries.contains(nextId)) ++nextId;
        // Skips ids that callers chose themselves: if id 1 was passed in explicitly, the first
        // automatic id is 2.
        id = nextId++;
    }
    Entry& entry = entries[*id];
    // Sent again under the same id, a notification already shown is replaced in place when its moment comes.
    entry = {.notification = notification, .shownAs = entry.shownAs, .version = ++versions};
    wake.notify_all();
    return *id;
}

bool BusNotifications::Update(int id, const Notification& notification) {
    ReportProblems();
    std::lock_guard lock(mutex);
    const auto found = entries.find(id);
    // An entry whose Show is in progress still counts as Scheduled, so it can be updated; the new
    // version then makes Deliver show it again.
    if (found == entries.end() || found->second.status != Status::Scheduled) return false;
    found->second.notification = notification;
    found->second.version = ++versions;
    wake.notify_all();
    return true;
}

void BusNotifications::Cancel(int id) {
    ReportProblems();
    std::lock_guard lock(mutex);
    const auto found = entries.find(id);
    if (found == entries.end()) return;
    // Zero means that nothing is on screen. The closing itself is left to the deliverer, as the
    // entry is gone after this call.
    if (found->second.shownAs) toTakeDown.push_back(found->second.shownAs);
    entries.erase(found);
    wake.notify_all();
}

BusNotifications::Status BusNotifications::StatusOf(int id) const {
    ReportProblems();
    std::lock_guard lock(mutex);
    const auto found = entries.find(id);
    return found == entries.end() ? Status::None : found->second.status;
}

void BusNotifications::ReportProblems() const {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex);
        // Taken out under the lock but logged after its release, so that logging never holds up
        // the deliverer.
        lines = std::exchange(problems, {});
    }
    for (const std::string& line : lines) Platform::Log::Warning("{}", line);
}

void BusNotifications::Deliver() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!toTakeDown.empty()) {
            // The list is emptied before unlocking, so numbers added during the calls wait for the
            // next round. That round also checks `stopping` again.
            const std::vector<uint32_t> shown = std::exchange(toTakeDown, {});
            lock.unlock();
            for (const uint32_t number : shown) TakeDown(number);
            lock.lock();
            continue;
        }
        auto next = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->second.status != Status::Scheduled) continue;
            // The strict comparison lets the lower id go first when two times are equal, because
            // the map is ordered by id.
            if (next == entries.end() || entry->second.notification.fireTime < next->second.notification.fireTime) {
                next = entry;
            }
        }
        if (next == entries.end()) {
            wake.wait(lock);
            continue;
        }
        if (next->second.notification.fireTime > std::chrono::system_clock::now()) {
            // A wake-up may mean an earlier entry, a cancellation or the end, so the search starts
            // afresh instead of showing this entry.
            wake.wait_until(lock, next->second.notification.fireTime);
            continue;
        }
        const int id = next->first;
        // A copy, because the entry may be erased or overwritten while the mutex is free.
        const Entry due = next->second;
        lock.unlock();
        const uint32_t shownAs = Show(due);
        lock.lock();
        const auto still = entries.find(id);
        // If version 4 was sent and an Update made it 5 meanwhile, the entry stays Scheduled and
        // only takes the new number, so its next showing replaces the outdated one.
        if (still != entries.end() && still->second.version == due.version) {
            still->second.status = shownAs ? Status::Delivered : Status::Unavailable;
            still->second.shownAs = shownAs;
        } else if (shownAs) {
            // Cancelled or changed while it was on its way: what was shown is out of date.
            if (still == entries.end())
                toTakeDown.push_back(shownAs);
            else
                still->second.shownAs = shownAs;
        }
    }
}

uint32_t BusNotifications::Show(const Entry& entry) {
    const Notification& notification = entry.notification;
    Channel channel;
    {
        // Show takes the mutex itself, so it must be called without it. An unregistered channel
        // leaves the default one in use.
        std::lock_guard lock(mutex);
        if (const auto found = channels.find(notification.channel); found != channels.end()) channel = found->second;
    }
    const std::string icon = UriOf(pictures / (notification.smallIcon + "@2x.png"));
    const std::string image = UriOf(pictures / (notification.largeIcon + "@2x.png"));

    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    uint32_t shownAs = 0;
    int result = sd_bus_message_new_method_call(bus, &call, Service, Path, Interface, "Notify");
    if (result >= 0) {
        // Passing the earlier number asks the desktop to replace that notification; 0 asks for a
        // new one. The final 0 is the length of an empty action list.
        result = sd_bus_message_append(call, "susssas", AppName, entry.shownAs, icon.c_str(),
                                       notification.title.c_str(), notification.text.c_str(), 0);
    }
    if (result >= 0) {
        result = sd_bus_message_append(call, "a{sv}", 2, "urgency", "y", UrgencyOf(channel.importance), "image-path",
                                       "s", image.c_str());
    }
    if (result >= 0) result = sd_bus_message_append(call, "i", -1);
    if (result >= 0) result = sd_bus_call(bus, call, 0, &error, &reply);
    if (result >= 0) result = sd_bus_message_read(reply, "u", &shownAs);
    // Each step above runs only if the one before succeeded, so `result` holds the first failure.
    // Returning 0 makes Deliver mark an unchanged entry Unavailable.
    if (result < 0) {
        const std::string why = error.message ? error.message : std::strerror(-result);
        std::lock_guard lock(mutex);
        problems.push_back(fmt::format("Cannot show the notification \"{}\": {}", notification.title, why));
        shownAs = 0;
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    return shownAs;
}

void BusNotifications::TakeDown(uint32_t shownAs) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    sd_bus_call_method(bus, Service, Path, Interface, "CloseNotification", &error, &reply, "u", shownAs);
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
}

}  // namespace Desktop
