/*
 * Runs SDL's video and one window, and turns SDL's events into the notices and inputs the game
 * reads. SDL counts the starts of its video, so each Video and each SdlWindow holds a count of its
 * own and gives it back when destroyed. Event positions pass through At, which scales them to
 * pixels, and Poll hands over one event per call.
 */
#include "desktop/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/StartupError.h"

namespace Desktop {
namespace {

using Input = Platform::InputEvent;

constexpr SdlWindow::Size Smallest{640, 360};

/// With no display SDL falls back on these without a word.
bool IsInvisibleDriver(std::string_view name) {
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

std::optional<SdlWindow::Event> NoticeOf(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SdlWindow::Notice::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SdlWindow::Notice::Restored;
        case SDL_WINDOWEVENT_EXPOSED: return SdlWindow::Notice::Exposed;
        default: return {};
    }
}

std::optional<SdlWindow::Event> InputOf(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Backspace is tested before the repeat check, so holding it down keeps deleting, while Back
    // and Confirm come once per press.
    if (key == SDLK_BACKSPACE) return Input{Input::Kind::Backspace};
    if (event.repeat) return {};
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return Input{Input::Kind::Back};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Input{Input::Kind::Confirm};
    return {};
}

/// Starts SDL's video. Throws Platform::StartupError if a visible window is wanted and there is no display.
void StartVideo(bool visible) {
    // Read before the hint below; a driver named in the environment, even an invisible one, is
    // accepted for a visible window.
    const bool driverChosenByPlayer = SDL_getenv("SDL_VIDEODRIVER");
    if (!visible) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SdlWindow::LimitRasterisingThreads();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Platform::StartupError(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    if (visible && !driverChosenByPlayer && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        // No destructor runs for an object whose constructor throws, so the count just taken is
        // given back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Platform::StartupError(
            "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
    }
}

}  // namespace

SdlWindow::Video::Video(Kind kind) {
    StartVideo(kind == Kind::Visible);
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(Kind kind, Size size) {
    const bool visible = kind == Kind::Visible;
    StartVideo(visible);
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    // Tries for a window that OpenGL can draw to, then for a plain one; the second pass ends at
    // once if the first made a window.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (window) break;
        window = SDL_CreateWindow("Blackjack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  flags | drawing);
    }
    if (!window) {
        // The message is copied before the video stops, since SDL keeps its error text in a buffer
        // that later calls may overwrite.
        const std::string failure = std::string("Cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Platform::StartupError(failure);
    }
    if (visible) SDL_SetWindowMinimumSize(window, Smallest.width, Smallest.height);
    // SDL may begin text input by itself when video starts; stopped here, typed text arrives only
    // after something starts it.
    SDL_StopTextInput();
}

void SdlWindow::LimitRasterisingThreads() {
    setenv("LP_NUM_THREADS", "4", 0);
}

void SdlWindow::ShowStartupError(const std::string& line) {
    // An X display is named, and a Wayland one lives in the runtime folder. Without either, looking for one
    // would only add lines of its own to the one that says why.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) return;
    // The game may have drawn offscreen for a while: only the player's own choice of driver counts.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // If video is already running, this only adds a count and the driver stays as it was, hence
    // the check that follows.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (!IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Blackjack cannot start", line.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::~SdlWindow() {
    // The window goes first, while the video that it belongs to still runs.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::Size SdlWindow::PixelSize() const {
    Size size{};
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

void SdlWindow::SetIcon(const char* pngFile) {
    if (SDL_Surface* icon = IMG_Load(pngFile)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// The mouse reports in points, of which a dense screen has fewer than pixels.
Input SdlWindow::At(Input::Kind kind, int x, int y) const {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    // A window 1280 points wide with 2560 pixels has a density of 2, so x = 100 becomes 200. At
    // least one point is assumed, to avoid dividing by zero.
    const float density = static_cast<float>(PixelSize().width) / static_cast<float>(std::max(points, 1));
    return {kind, static_cast<float>(x) * density, static_cast<float>(y) * density};
}

std::optional<SdlWindow::Event> SdlWindow::Poll() {
    // Events that mean nothing to the game are dropped and the loop goes on, so an empty result
    // means that the queue is drained.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return Notice::Closed;
            case SDL_WINDOWEVENT:
                if (auto notice = NoticeOf(event.window)) return notice;
                break;
            case SDL_KEYDOWN:
                if (auto input = InputOf(event.key)) return input;
                break;
            case SDL_TEXTINPUT: return Input{.kind = Input::Kind::Text, .text = event.text.text};
            case SDL_MOUSEMOTION: return At(Input::Kind::TouchMove, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return At(event.button.state ? Input::Kind::TouchDown : Input::Kind::TouchUp, event.button.x,
                          event.button.y);
            case SDL_MOUSEWHEEL: {
                Input wheel = At(Input::Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
                // Both axes become one number: a notch down (preciseY -1) or right (preciseX 1)
                // gives 1, a notch up gives -1.
                wheel.notches = event.wheel.preciseX - event.wheel.preciseY;
                return wheel;
            }
        }
    }
    return {};
}

void SdlWindow::Wait() {
    // Given null, SDL leaves the event in the queue for Poll, which may still return nothing if it
    // is one that it drops.
    SDL_WaitEvent(nullptr);
}

}  // namespace Desktop
