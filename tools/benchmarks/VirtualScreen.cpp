/*
 * Runs an Xvfb server as a child process and talks to it through Xlib. The constructor learns the
 * display's number from the server's output; the display stays null if that fails, so IsOpen has
 * to be checked before the other methods are used. Find gives the window id that the rest take,
 * Sample reads pixels back from the server, and HasPicture judges by them. Click, Hide and Show
 * end with XSync, so the server has handled their requests when they return.
 */
#include "VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Bench {
namespace {

/// A window that closes while it is looked at is no fault.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

VirtualScreen::VirtualScreen() {
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output once it is ready; "5" then gives the name ":5".
    server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1000x24",
                                                              "-br", "-nolisten", "tcp", "-noreset"});
    const std::string number = server->ReadLine();
    if (number.empty()) return;
    name = ":" + number;
    display = XOpenDisplay(name.c_str());
    // The handler holds for the whole process. Xlib's own would end the program on a protocol
    // error, such as a window that closes between Find and Sample.
    XSetErrorHandler(IgnoreErrors);
}

VirtualScreen::~VirtualScreen() {
    // This body runs before the members are destroyed, so the connection closes while the server's
    // Child still exists.
    if (display) XCloseDisplay(display);
}

std::optional<unsigned long> VirtualScreen::Find(const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::optional<unsigned long> found;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
    for (unsigned int index = 0; index < count && !found; ++index) {
        char* windowName = nullptr;
        XWindowAttributes attributes{};
        // The title must match in full, and the window must be mapped: a hidden one is passed
        // over. The first match ends the search.
        if (XFetchName(display, children[index], &windowName) && windowName && title == windowName &&
            XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable) {
            found = children[index];
        }
        if (windowName) XFree(windowName);
    }
    if (children) XFree(children);
    return found;
}

std::vector<uint8_t> VirtualScreen::Sample(unsigned long window, int columns, int rows) {
    std::vector<uint8_t> samples;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return samples;
    // Null comes back if the window has closed meanwhile or reaches past the screen, and the
    // caller then gets no samples.
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return samples;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Takes the middle of each grid cell: at 1280 pixels and 8 columns, column 0 reads x =
            // 1280 / 16 = 80 and column 7 reads x = 15 * 1280 / 16 = 1200.
            const unsigned long pixel = XGetPixel(image, (2 * column + 1) * attributes.width / (2 * columns),
                                                  (2 * row + 1) * attributes.height / (2 * rows));
            // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x0A141E gives 10,
            // 20, 30.
            samples.insert(samples.end(), {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                                           static_cast<uint8_t>(pixel)});
        }
    }
    XDestroyImage(image);
    return samples;
}

bool VirtualScreen::HasPicture(unsigned long window) {
    // Forty points are looked at; a window that is not shown gives none, and so counts as having
    // no picture.
    const std::vector<uint8_t> samples = Sample(window, 8, 5);
    return std::ranges::any_of(samples, [](uint8_t channel) { return channel != 0; });
}

void VirtualScreen::Click(unsigned long window, int x, int y) {
    // Motion and buttons share the fields that say where and to whom.
    const auto aimed = [&](auto& event, int type) {
        event.type = type;
        event.send_event = True;
        event.display = display;
        event.window = window;
        event.root = DefaultRootWindow(display);
        event.time = CurrentTime;
        event.x = event.x_root = x;
        event.y = event.y_root = y;
        event.same_screen = True;
    };
    XEvent event{};
    // The motion goes first, so that the pointer is already at the spot when the press arrives.
    aimed(event.xmotion, MotionNotify);
    XSendEvent(display, window, True, PointerMotionMask, &event);
    for (const int type : {ButtonPress, ButtonRelease}) {
        event = {};
        aimed(event.xbutton, type);
        // X reports the buttons as they were just before the event: none at the press, the first
        // one at the release.
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0u;
        event.xbutton.button = Button1;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void VirtualScreen::Hide(unsigned long window) {
    XUnmapWindow(display, window);
    XSync(display, False);
}

void VirtualScreen::Show(unsigned long window) {
    XMapWindow(display, window);
    XSync(display, False);
}

}  // namespace Bench
