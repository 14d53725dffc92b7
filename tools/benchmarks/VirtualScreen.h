#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Child.h"

typedef struct _XDisplay Display;

namespace Bench {

/// An X server of the benchmarks' own, with nothing on it but the windows that they open.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    bool IsOpen() const { return display != nullptr; }
    /// For DISPLAY.
    const std::string& Name() const { return name; }

    /// The shown top-level window of that title, if there is one.
    std::optional<unsigned long> Find(const std::string& title);
    /// A grid of its pixels as red, green, blue; empty if it is not shown.
    std::vector<uint8_t> Sample(unsigned long window, int columns = 32, int rows = 18);
    /// Whether a picture has reached it: any sampled pixel that is not black.
    bool HasPicture(unsigned long window);
    /// A press and release of the mouse's first button at a pixel of the window.
    void Click(unsigned long window, int x, int y);
    void Hide(unsigned long window);
    void Show(unsigned long window);

private:
    std::unique_ptr<Child> server;
    std::string name;
    Display* display = nullptr;
};

}  // namespace Bench
