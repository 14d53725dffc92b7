/*
 * Tests desktop reminders end to end over a D-Bus session started for each test. Most tests pair
 * Desktop::BusNotifications with an sd-bus service that records calls on its own thread, and the
 * last one uses a real dunst under Xvfb. The bus has to be up first, then the daemon that owns the
 * notification name, and then the sender. Delivery happens in the background, so the tests wait
 * with Eventually and compare the sender's status with what the daemon received.
 */
#include "desktop/BusNotifications.h"

#include <gmock/gmock.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/Process.h"

namespace {

using namespace std::chrono;
using Status = Platform::Notifications::Status;

/// A bus of its own, so that nothing reaches the player's desktop.
class PrivateBus {
public:
    // Waits for the newline and not just for some output, since a partial read could hold a
    // cut-off address. What follows the newline is dropped. The body can use the daemon although
    // it is declared after Address, because members are constructed before the body runs.
    PrivateBus() {
        Testing::Eventually([this] { return daemon.Output().find('\n') != std::string::npos; });
        const std::string output = daemon.Output();
        Address = output.substr(0, output.find('\n'));
    }

    std::string Address;

private:
    // With --nofork the bus stays in the child that Process started and does not detach from it.
    Testing::Process daemon{{"dbus-daemon", "--session", "--nofork", "--print-address"}};
};

/// A notification daemon that keeps what it is asked to show and to close.
class NotificationDaemon {
public:
    struct Shown {
        std::string app, icon, title, text, image;
        uint32_t replaces;
        uint8_t urgency;
    };

    // Sets everything up on the calling thread and starts the serving thread last, because an
    // sd_bus connection must not be used by two threads at once. The object is added before the
    // name is requested, so whoever finds the name finds the methods too.
    explicit NotificationDaemon(const std::string& address) {
        sd_bus_new(&bus);
        sd_bus_set_address(bus, address.c_str());
        sd_bus_set_bus_client(bus, 1);
        EXPECT_GE(sd_bus_start(bus), 0);
        EXPECT_GE(sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications",
                                           "org.freedesktop.Notifications", Table, this),
                  0);
        EXPECT_GE(sd_bus_request_name(bus, "org.freedesktop.Notifications", 0), 0);
        serving = std::thread([this] {
            // The inner loop handles all that is queued before the thread sleeps. The wait is in
            // microseconds, so 20,000 means that a stop is noticed after about 20 ms even on a
            // quiet bus.
            while (!stopping) {
                while (sd_bus_process(bus, nullptr) > 0) continue;
                sd_bus_wait(bus, 20'000);
            }
        });
    }
    // The thread has to be joined before the connection is closed, because it uses the connection
    // until it sees the flag. The flush sends replies that are still queued.
    ~NotificationDaemon() {
        stopping = true;
        serving.join();
        sd_bus_flush_close_unref(bus);
    }

    // Returns a copy made under the lock, because the serving thread may append while the test
    // looks at the result.
    std::vector<Shown> ShownSoFar() {
        std::lock_guard lock(mutex);
        return shown;
    }
    std::vector<uint32_t> ClosedSoFar() {
        std::lock_guard lock(mutex);
        return closed;
    }

private:
    // Reads the arguments in the order of the method's signature, since a D-Bus message is a
    // stream: five plain values, the actions, which are skipped, then the hints. The expiry time
    // at the end is left unread. The id in the reply is 100 plus the number shown so far, so the
    // first is 101, and a call that replaces another gets a new id as well.
    static int Notify(sd_bus_message* call, void* self, sd_bus_error*) {
        const char *app, *icon, *title, *text;
        Shown entry{};
        sd_bus_message_read(call, "susss", &app, &entry.replaces, &icon, &title, &text);
        // The pointers lead into the message, so the text is copied before the message goes away.
        entry.app = app, entry.icon = icon, entry.title = title, entry.text = text;
        sd_bus_message_skip(call, "as");
        sd_bus_message_enter_container(call, 'a', "{sv}");
        // Entering returns 0 at the end of the array, which ends the loop. Each entry must be read
        // to its end, unknown values included, or leaving it fails and the next one cannot be
        // entered.
        while (sd_bus_message_enter_container(call, 'e', "sv") > 0) {
            const char* key;
            sd_bus_message_read(call, "s", &key);
            if (std::string_view(key) == "image-path") {
                const char* image;
                sd_bus_message_read(call, "v", "s", &image);
                entry.image = image;
            } else if (std::string_view(key) == "urgency") {
                sd_bus_message_read(call, "v", "y", &entry.urgency);
            } else {
                sd_bus_message_skip(call, "v");
            }
            sd_bus_message_exit_container(call);
        }
        sd_bus_message_exit_container(call);
        auto& daemon = *static_cast<NotificationDaemon*>(self);
        std::lock_guard lock(daemon.mutex);
        daemon.shown.push_back(entry);
        return sd_bus_reply_method_return(call, "u", static_cast<uint32_t>(100 + daemon.shown.size()));
    }

    // Records the id and sends an empty reply. An id that was never given out is recorded like any
    // other.
    static int Close(sd_bus_message* call, void* self, sd_bus_error*) {
        uint32_t id = 0;
        sd_bus_message_read(call, "u", &id);
        auto& daemon = *static_cast<NotificationDaemon*>(self);
        std::lock_guard lock(daemon.mutex);
        daemon.closed.push_back(id);
        return sd_bus_reply_method_return(call, "");
    }

    // Static because sd-bus refers to the table for as long as the object is registered. The
    // handlers get the daemon through the user data given at registration.
    static inline const sd_bus_vtable Table[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("CloseNotification", "u", "", Close, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };

    // Belongs to the constructor until the thread starts, to the thread until it is joined, and
    // then to the destructor, so it needs no lock.
    sd_bus* bus = nullptr;
    std::atomic<bool> stopping = false;
    // Guards shown and closed, which the serving thread fills and the test thread reads.
    std::mutex mutex;
    std::vector<Shown> shown;
    std::vector<uint32_t> closed;
    std::thread serving;
};

// The due time counts from this call, not from Send. Longer units convert by themselves, so
// hours(1) can be passed too.
Platform::Notifications::Notification Reminder(milliseconds in) {
    return {.channel = "Blackjack",
            .title = "Your seat is waiting",
            .text = "Come back and beat the dealer!",
            .smallIcon = "icon_0",
            .largeIcon = "icon_1",
            .fireTime = system_clock::now() + in};
}

TEST(BusNotifications, AReminderReachesTheDesktopWhenItIsDueAndLeavesWhenCancelled) {
    const PrivateBus bus;
    NotificationDaemon daemon(bus.Address);
    Desktop::BusNotifications notifications("/game/art/notifications", bus.Address);
    notifications.RegisterChannel({.id = "Blackjack", .importance = 4});

    EXPECT_EQ(notifications.Send(Reminder(milliseconds(300)), 10001), 10001);
    EXPECT_EQ(notifications.StatusOf(10001), Status::Scheduled);
    EXPECT_EQ(notifications.StatusOf(10002), Status::None);
    EXPECT_TRUE(daemon.ShownSoFar().empty()) << "it is not due yet";

    ASSERT_TRUE(Testing::Eventually([&] { return notifications.StatusOf(10001) == Status::Delivered; }));
    const std::vector<NotificationDaemon::Shown> shown = daemon.ShownSoFar();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].app, "Blackjack");
    EXPECT_EQ(shown[0].title, "Your seat is waiting");
    EXPECT_EQ(shown[0].text, "Come back and beat the dealer!");
    // The sender builds this from its folder and the icon's name, adding the file scheme and the
    // @2x.png ending.
    EXPECT_EQ(shown[0].icon, "file:///game/art/notifications/icon_0@2x.png");
    EXPECT_EQ(shown[0].image, "file:///game/art/notifications/icon_1@2x.png");
    EXPECT_EQ(shown[0].urgency, 1);
    EXPECT_EQ(shown[0].replaces, 0u);

    notifications.Cancel(10001);
    EXPECT_EQ(notifications.StatusOf(10001), Status::None);
    // The daemon is asked to close 101, the id it gave in its reply (100 + 1), and not the game's
    // own 10001.
    EXPECT_TRUE(Testing::Eventually([&] { return daemon.ClosedSoFar() == std::vector<uint32_t>{101}; }));
}

TEST(BusNotifications, AnUpdateMovesAReminderAndACancelledOneNeverShows) {
    const PrivateBus bus;
    NotificationDaemon daemon(bus.Address);
    Desktop::BusNotifications notifications("/art", bus.Address);

    // Due at 200 ms and cancelled at once. The other reminder is due later, so once that one is
    // delivered this one's time has passed too.
    const int early = notifications.Send(Reminder(milliseconds(200)));
    notifications.Cancel(early);
    const int moved = notifications.Send(Reminder(hours(1)));
    EXPECT_NE(moved, early);
    Platform::Notifications::Notification sooner = Reminder(milliseconds(250));
    sooner.title = "Free spin ready!";
    EXPECT_TRUE(notifications.Update(moved, sooner));

    ASSERT_TRUE(Testing::Eventually([&] { return notifications.StatusOf(moved) == Status::Delivered; }));
    // Leaves time for a stray second notification to arrive before the count is checked.
    std::this_thread::sleep_for(milliseconds(100));
    const std::vector<NotificationDaemon::Shown> shown = daemon.ShownSoFar();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Free spin ready!");
    EXPECT_FALSE(notifications.Update(moved, sooner)) << "it has been shown";
}

TEST(BusNotifications, WithNoBusOneLineSaysSoAndTheGameGoesOn) {
    const Testing::LogCapture log;
    Desktop::BusNotifications notifications("/art", "unix:path=/nonexistent/bus");
    // Either level will do, but there must be one line in total, already there after construction.
    EXPECT_EQ(log.Count(Platform::Log::Level::Info) + log.Count(Platform::Log::Level::Warning), 1);
    const int id = notifications.Send(Reminder(milliseconds(0)));
    // Due at once, it may be scheduled or past that by now, so the test asks just that it is
    // known.
    EXPECT_NE(notifications.StatusOf(id), Status::None);
    notifications.Cancel(id);
    EXPECT_EQ(notifications.StatusOf(id), Status::None);
}

}  // namespace

namespace {

/// How many notifications a running dunst on `bus` has up now, or in its history once they went.
int DunstCount(const std::string& bus, const char* which) {
    // Output that is not a number, such as none at all from a failed query, counts as 0.
    Testing::Process query({"env", "DBUS_SESSION_BUS_ADDRESS=" + bus, "dunstctl", "count", which});
    query.Wait();
    return std::atoi(query.Output().c_str());
}

TEST(BusNotifications, AReminderReachesARealNotificationDaemon) {
    Testing::Process screen({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    // Xvfb writes its display number to descriptor 1 once it accepts connections, and the newline
    // shows that the number is complete.
    ASSERT_TRUE(Testing::Eventually([&] { return screen.Output().ends_with('\n'); })) << screen.Errors();
    const PrivateBus bus;
    Testing::Process dunst({"env", fmt::format("DISPLAY=:{}", std::stoi(screen.Output())),
                            "DBUS_SESSION_BUS_ADDRESS=" + bus.Address, "dunst"});
    // The daemon owns its name on the bus once it answers.
    ASSERT_TRUE(Testing::Eventually([&] {
        Testing::Process ask({"env", "DBUS_SESSION_BUS_ADDRESS=" + bus.Address, "dunstctl", "is-paused"});
        return ask.Wait() == 0;
    })) << dunst.Errors();

    Desktop::BusNotifications notifications("/game/art/notifications", bus.Address);
    notifications.RegisterChannel({.id = "Blackjack", .importance = 4});
    const int id = notifications.Send(Reminder(milliseconds(300)), 10'001);
    EXPECT_EQ(DunstCount(bus.Address, "displayed"), 0) << "not before it is due";
    EXPECT_TRUE(Testing::Eventually([&] { return DunstCount(bus.Address, "displayed") == 1; })) << dunst.Errors();
    EXPECT_EQ(notifications.StatusOf(id), Status::Delivered);

    notifications.Cancel(id);
    EXPECT_TRUE(Testing::Eventually([&] { return DunstCount(bus.Address, "displayed") == 0; }));
    // dunst moves a closed notification to its history, so this tells a takedown from a query that
    // failed and read as 0.
    EXPECT_EQ(DunstCount(bus.Address, "history"), 1) << "it was shown, and is taken down";
}

}  // namespace
