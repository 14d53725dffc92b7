/*
 * Copies the pixels of a live X window into a picture, and measures how far two pictures differ.
 * Each WindowPicture call opens its own display connection, and the image is declared after it so
 * that it is released before the connection closes.
 */
#include "support/WindowPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>

namespace Testing {
namespace {

/// A window that closes while it is read is no fault.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::optional<Platform::Picture> WindowPicture(const std::string& window) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return {};
    // Xlib's default handler ends the process on a protocol error, such as a window that has just
    // gone. This setting is process-wide and stays in place after the return.
    XSetErrorHandler(IgnoreErrors);
    const Window id = std::stoul(window);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display.get(), id, &attributes) || attributes.map_state != IsViewable) return {};
    // XDestroyImage is a macro.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display.get(), id, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    if (!image) return {};
    Platform::Picture picture{attributes.width, attributes.height, {}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            // Red is read from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699
            // gives 51, 102 and 153.
            picture.pixels.push_back({static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                                      static_cast<uint8_t>(pixel), 255});
        }
    }
    return picture;
}

double Distance(const Platform::Picture& one, const Platform::Picture& other) {
    if (one.width != other.width || one.height != other.height) return 255;
    double sum = 0;
    for (size_t index = 0; index < one.pixels.size(); ++index) {
        const Platform::Pixel &a = one.pixels[index], &b = other.pixels[index];
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // Black against white sums to 765 a pixel, which gives 255. For two empty pictures the divisor
    // is 3 rather than 0, and the result 0.
    return sum / (3.0 * static_cast<double>(std::max<size_t>(one.pixels.size(), 1)));
}

}  // namespace Testing
