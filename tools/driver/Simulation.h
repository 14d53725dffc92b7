#pragma once

#include "desktop/CurlWeb.h"
#include "desktop/Folders.h"
#include "desktop/FreeTypeFonts.h"
#include "desktop/SdlGraphics.h"
#include "engine/App.h"
#include "engine/ui/TouchTarget.h"
#include "outside/OutsideServices.h"
#include "platform/Settings.h"
#include "platform/Store.h"
#include "standins/MemoryTracking.h"
#include "standins/PriceList.h"
#include "standins/SilentAudio.h"
#include "standins/SimulatedClock.h"
#include "standins/SimulatedDevice.h"

namespace Drive {

/// The engine on a simulated device: no window, simulated time, and a finger that finds controls by name.
class Simulation {
public:
    static constexpr double FrameTime = 1.0 / 60;

    /// The settings choose the outside services: a service whose address they give is asked on the web, and any
    /// other is the built-in stand-in. The remote configuration is cached for this run only.
    Simulation(Platform::Store& save, Platform::Store& preferences, Engine::Random& chance,
               Engine::Vec2 screenSize = {1280, 720}, std::filesystem::path resources = Desktop::Folders::Resources(),
               Platform::Settings settings = {});

    void Frame();
    void Wait(double seconds);

    /// The names of the controls that a finger could press now, scrolling allowed.
    std::vector<std::string> Controls();
    /// Scrolls the control into view, and presses and releases on it, in two frames.
    /// False, with no time passed, if no touch would reach it.
    bool Tap(std::string_view name);
    /// In window pixels.
    void Touch(Engine::Vec2 pixel);
    void Drag(Engine::Vec2 fromPixel, Engine::Vec2 toPixel);
    /// Replaces the focused field's text and confirms it. False if no field has the focus.
    bool Type(std::string text);
    void Back();

    struct Label {
        std::string text;
        bool overflows, missing;
    };
    /// Every label in view that has something to show, from back to front.
    std::vector<Label> Texts();

    Standins::SilentAudio Audio;
    Standins::SimulatedClock Clock;
    Standins::SimulatedDevice Device;
    Desktop::SdlGraphics Graphics;
    Desktop::FreeTypeFonts Fonts;
    Desktop::CurlWeb Web;
    Platform::Settings Settings;
    Outside::Services Outside;
    Standins::PriceList Products;
    Standins::MemoryTracking Tracking;
    Engine::App App;

private:
    void Send(Platform::InputEvent::Kind kind, Engine::Vec2 pixel = {});
};

}  // namespace Drive
