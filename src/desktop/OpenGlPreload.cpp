#include "desktop/OpenGlPreload.h"

#include <cstdlib>
#include <string_view>

#include "desktop/SdlWindow.h"

namespace Desktop {
namespace {

/// Whether SDL will draw on an X display: one is named, and no other kind of display is asked for.
bool OnAnXDisplay() {
    const char* const display = std::getenv("DISPLAY");
    const char* const driver = std::getenv("SDL_VIDEODRIVER");
    return display && *display && (!driver || std::string_view(driver) == "x11");
}

}  // namespace

OpenGlPreload::OpenGlPreload() {
    int (*initThreads)() = nullptr;
    void* (*openDisplay)(const char*) = nullptr;
    if (!OnAnXDisplay() || !xlib.Find("XInitThreads", initThreads) || !xlib.Find("XOpenDisplay", openDisplay) ||
        !xlib.Find("XCloseDisplay", closeDisplay) || initThreads() == 0) {
        std::promise<void> none;
        none.set_value();
        loaded = none.get_future().share();
        return;
    }
    SdlWindow::LimitRasterisingThreads();
    std::promise<void> done;
    loaded = done.get_future().share();
    loading = std::thread([this, openDisplay, done = std::move(done)]() mutable {
        SharedLibrary glx("libGL.so.1");
        int (*screenOf)(void*) = nullptr;
        const char* (*extensions)(void*, int) = nullptr;
        if (xlib.Find("XDefaultScreen", screenOf) && glx.Find("glXQueryExtensionsString", extensions)) {
            // Asking what the display's OpenGL can do starts its driver.
            display = openDisplay(nullptr);
            if (display) extensions(display, screenOf(display));
        }
        done.set_value();
    });
}

OpenGlPreload::~OpenGlPreload() {
    if (loading.joinable()) loading.join();
    if (display) closeDisplay(display);
}

void OpenGlPreload::Wait() const {
    loaded.wait();
}

}  // namespace Desktop
