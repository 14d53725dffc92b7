/*
 * Plays an App by hand: each step advances a simulated clock by one fixed frame, and touches, keys
 * and text are pushed as input events. Events end in Send, which runs a frame after pushing, so
 * each press, move or release gets a frame of its own. Controls are looked up by name on a Stage
 * and tested with the stage's own hit test, after scrolling the lists around them. Once the App is
 * paused, input is dropped and lookups find nothing, though frames still run.
 */
#include "driver/Simulation.h"

#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stage.h"
#include "engine/ui/TextField.h"

namespace Drive {
namespace {

using namespace Engine;
using Kind = Platform::InputEvent::Kind;

/// A point at which a finger would reach `control` on this stage, the centre first.
std::optional<Vec2> PointOn(const Stage& stage, const TouchTarget& control) {
    const auto entry = std::ranges::find(stage.Entries(), &control, &Stage::Entry::component);
    if (entry == stage.Entries().end() || entry->placement.VisibleBounds().IsEmpty()) return {};
    // Five points across each of five heights are tried, because another control may cover the
    // centre. A point counts only if the hit is this very entry, so a button showing just its edge
    // can still be found at 0.03 or 0.97.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            const Vec2 point = entry->placement.VisibleBounds().At({x, y});
            if (stage.Hit(point) == &*entry) return point;
        }
    }
    return {};
}

enum class Scrolling { Undo, Keep };

/// The same after scrolling the lists around `control` to show it.
std::optional<Vec2> Reach(const Stage& stage, const TouchTarget& control, Scrolling scrolling) {
    // Remembers where each list stood before it moved, so that the scrolling can be taken back.
    std::vector<std::pair<Object*, Vec2>> moved;
    for (Object* parent = control.Owner().Parent(); parent; parent = parent->Parent()) {
        ScrollView* view = parent->Get<ScrollView>();
        if (!view || !view->Scrollable) continue;
        const Vec2 before = view->Content->AnchoredPosition;
        view->Reveal(control.Owner());
        if (view->Content->AnchoredPosition != before) moved.emplace_back(view->Content.Get(), before);
    }
    // Placements in `stage` date from before the scrolling, so a moved list needs a new Stage.
    const std::optional<Vec2> point =
        moved.empty() ? PointOn(stage, control) : PointOn(Stage(Stage::For::Touching), control);
    // A failed search restores the lists even under Keep, so an unsuccessful Tap leaves no trace.
    if (!point || scrolling == Scrolling::Undo) {
        for (const auto& [content, position] : moved) content->AnchoredPosition = position;
    }
    return point;
}

/// Front-most first.
std::vector<TouchTarget*> ControlsOn(const Stage& stage) {
    std::vector<TouchTarget*> controls;
    for (const auto& [component, placement] : stage.Entries()) {
        TouchTarget* target = component->AsTouchTarget();
        if (placement.interactable && target->IsControl()) controls.push_back(target);
    }
    // Entries run from back to front.
    std::ranges::reverse(controls);
    return controls;
}

}  // namespace

// Members are built in the header's order: Settings, Web and Clock before Outside, which uses
// them, and App last. `now` reads App, so it must not be called until App is built.
Simulation::Simulation(Platform::Store& save, Platform::Store& preferences, Random& chance, Vec2 screenSize,
                       std::filesystem::path resources, Platform::Settings settings)
    : Settings(std::move(settings)),
      // Rate limits follow the simulated time, so that they do not depend on how fast the host runs.
      // The rate limits follow the game's time, and the remote configuration is cached for this run only.
      Outside(Settings, Web, Clock,
              {.remoteConfiguration = {},
               .remoteConfigurationCache = {},
               .now = [this] { return App.Time(); },
               .notificationBus = std::nullopt,
               .notificationPictures = {}}),
      Products(resources / "data/prices.json"),
      App({Graphics, Fonts, Audio, Clock, Device, Web, save, preferences, *Outside.connectivity, *Outside.time,
           *Outside.cloud, Products, Tracking, *Outside.notifications, Settings, resources, Desktop::Folders::Cache()},
          chance, screenSize) {}

void Simulation::Frame() {
    // The clock moves first, so the frame already sees its new time.
    Clock.Advance(FrameTime);
    App.Frame(FrameTime);
    // A quit request becomes a pause, which makes later input have no effect.
    if (App.QuitRequested()) App.SetPaused(true);
}

void Simulation::Wait(double seconds) {
    // Rounds to the nearest frame: 0.02 seconds is 1.2 frames and runs one, while less than half a
    // frame runs none.
    for (auto frames = std::llround(seconds / FrameTime); frames > 0; --frames) Frame();
}

void Simulation::Send(Kind kind, Vec2 pixel) {
    if (!App.IsPaused()) App.Input.Push({kind, pixel.x, pixel.y});
    Frame();
}

std::vector<std::string> Simulation::Controls() {
    if (App.IsPaused()) return {};
    const Stage stage(Stage::For::Touching);
    std::vector<std::string> names;
    for (const TouchTarget* control : ControlsOn(stage)) {
        const std::string& name = control->Owner().Name;
        // Undo puts the lists back after each test, so `stage` stays true for the next control. A
        // name shared by several controls is listed once, if one of them can be reached.
        if (std::ranges::count(names, name) == 0 && Reach(stage, *control, Scrolling::Undo)) names.push_back(name);
    }
    std::ranges::reverse(names);
    return names;
}

bool Simulation::Tap(std::string_view name) {
    if (App.IsPaused()) return false;
    const Stage stage(Stage::For::Touching);
    // Held as a Ref because the frame run by TouchDown may destroy the control, which is tested
    // again before the release.
    for (const Ref<TouchTarget> control : ControlsOn(stage)) {
        std::optional<Vec2> point =
            control->Owner().Name == name ? Reach(stage, *control, Scrolling::Keep) : std::nullopt;
        // An unreachable control does not end the search: a further one of the same name may still
        // be pressed.
        if (!point) continue;
        Send(Kind::TouchDown, App.Screen.CanvasToPixels()(*point));
        // The finger follows a control that is on the move.
        if (control) point = Reach(Stage(Stage::For::Touching), *control, Scrolling::Keep).value_or(*point);
        // Sent even if the control has gone or is out of reach, at the last known point, so the
        // finger does not stay down.
        Send(Kind::TouchUp, App.Screen.CanvasToPixels()(*point));
        return true;
    }
    return false;
}

void Simulation::Touch(Vec2 pixel) {
    Send(Kind::TouchDown, pixel);
    Send(Kind::TouchUp, pixel);
}

void Simulation::Drag(Vec2 fromPixel, Vec2 toPixel) {
    constexpr int steps = 12;
    Send(Kind::TouchDown, fromPixel);
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 120 pixels the finger moves 10 a frame. The last move lands on `toPixel`,
        // before the release there.
        Send(Kind::TouchMove, fromPixel + (toPixel - fromPixel) * (static_cast<float>(step) / steps));
    }
    Send(Kind::TouchUp, toPixel);
}

bool Simulation::Type(std::string text) {
    const TextField* field = App.Input.Focused();
    if (!field || App.IsPaused()) return false;
    // Backspaces, new text and Confirm are all pushed before one frame runs, so the replacement
    // takes a single frame.
    for (size_t i = 0; i < field->Value().size(); ++i) App.Input.Push({Kind::Backspace});
    App.Input.Push({.kind = Kind::Text, .text = std::move(text)});
    Send(Kind::Confirm);
    return true;
}

void Simulation::Back() {
    Send(Kind::Back);
}

std::vector<Simulation::Label> Simulation::Texts() {
    const Stage stage(Stage::For::Drawing);
    std::vector<Label> labels;
    for (const auto& [component, placement] : stage.Entries()) {
        auto* text = dynamic_cast<Text*>(component);
        // The label's own opacity and its placement's multiply: 0.5 and 0.5 give 0.25, which is
        // what Faint is compared with.
        if (!text || text->Tint.a * placement.tint.a < Placement::Faint || placement.VisibleBounds().IsEmpty()) {
            continue;
        }
        if (text->CharacterCount() > 0 || text->HasMissing()) {
            labels.push_back({text->Plain(), text->Overflows(), text->HasMissing()});
        }
    }
    return labels;
}

}  // namespace Drive
