#pragma once

#include <future>
#include <thread>

#include "desktop/SharedLibrary.h"

namespace Desktop {

/// Loads the system's OpenGL driver on a thread of its own while SDL starts its video, so that the window, which
/// needs it, finds it loaded. Software OpenGL brings a compiler of its own, tens of megabytes of code whose loading
/// is most of opening a window.
///
/// Only an X display is readied so, through a connection of the preload's own, as SDL would choose it. The
/// connection is kept until the preload goes: closed earlier, before SDL's own has the driver open, it would take
/// the driver with it.
class OpenGlPreload {
public:
    /// Starts the loading where there is an X display. Xlib is readied for threads first, before anything else in
    /// the process can use it, as two threads use it from then on.
    OpenGlPreload();
    ~OpenGlPreload();
    OpenGlPreload(const OpenGlPreload&) = delete;
    OpenGlPreload& operator=(const OpenGlPreload&) = delete;

    /// Until the driver is loaded, or it is known that it cannot be here. Any thread may wait. SDL's OpenGL is
    /// started only after it, never beside it, as the driver's own start is not made for two threads at once.
    void Wait() const;

private:
    SharedLibrary xlib{"libX11.so.6"};
    int (*closeDisplay)(void*) = nullptr;
    /// The connection, once open.
    void* display = nullptr;
    std::shared_future<void> loaded;
    std::thread loading;
};

}  // namespace Desktop
