#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/InputEvent.h"

struct SDL_Window;

namespace Desktop {

class SdlWindow {
public:
    enum class Kind { Visible, Offscreen };
    enum class Notice { Closed, Minimised, Restored, Exposed };
    using Event = std::variant<Notice, Platform::InputEvent>;

    struct Size {
        int width, height;
    };

    /// SDL's video, started for as long as it lives, so that whether there is a display is known before the window
    /// is made. Throws Platform::StartupError if a visible window is wanted and there is no display.
    class Video {
    public:
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    /// Throws Platform::StartupError if a visible window is wanted and there is no display.
    SdlWindow(Kind kind, Size size);
    /// Shows why the game cannot start in a box of its own, and waits for the player to close it. Nothing shows
    /// where no window could (no display, or a video driver chosen to draw nowhere, as the tests choose).
    static void ShowStartupError(const std::string& line);
    /// Without a graphics card, OpenGL is rasterised on as many threads as there are cores, each with memory of its
    /// own; at this window's size more than a few gain little time and cost tens of megabytes. Set before the
    /// driver starts; a player's own setting stands, and a real graphics card never reads it.
    static void LimitRasterisingThreads();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    Size PixelSize() const;
    void SetIcon(const char* pngFile);

    /// The next event, or nothing if none is waiting.
    std::optional<Event> Poll();
    /// Sleeps until there is an event.
    void Wait();

private:
    Platform::InputEvent At(Platform::InputEvent::Kind kind, int x, int y) const;

    SDL_Window* window = nullptr;
};

}  // namespace Desktop
