#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Screen.h"
#include "engine/motion/RoutineRunner.h"
#include "engine/motion/TweenRunner.h"
#include "engine/text/Glyphs.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Input.h"
#include "engine/ui/SpriteLibrary.h"
#include "platform/Services.h"

namespace Engine {

/// Absorbs rounding, so that thirty frames of a sixtieth are half a second.
inline constexpr double TimeTolerance = 1e-5;

/// The running engine: one at a time, on one thread. Its host feeds it time and input, and asks it to draw.
class App {
public:
    static constexpr double LongestFrame = 0.1;
    static constexpr double PhysicsStep = 0.02;

    /// Throws Platform::StartupError if the art, fonts or texts cannot be read.
    App(const Platform::Services& services, Random& chance, Vec2 screenSize);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current() { return *current; }

    // For the host

    /// Reports a first resume to the persistent objects made so far, then opens `scene`.
    void Launch(std::string scene);
    /// Advances the game. Does nothing while it is paused.
    void Frame(double seconds);
    /// Shows the frame unless it looks like the last one shown, and says whether it did; only what changed is drawn
    /// again. `evenIfUnchanged` draws all of it, as for a window that was covered.
    bool Draw(bool evenIfUnchanged = false);
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    void Resize(Vec2 screenSize);
    bool QuitRequested() const { return quitRequested; }

    // For the game

    /// Seconds of play since launch; it stands still while the game is paused.
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }
    uint64_t FrameCount() const { return frameCount; }
    /// Flushes `store` when the frame ends, so that all a frame's changes become durable together.
    void FlushLater(Platform::Store& store);
    bool SaveScreenshot(const std::filesystem::path& file);
    /// Asks the host to pause the game and end.
    void Quit() { quitRequested = true; }
    /// Stops the game's time, as something on top of it takes over the screen. Until `owner` lets go or ends,
    /// a frame only polls, hands on input and calls `tick` with the frame's length: no updates, tweens or
    /// routines run, and Time stands still.
    void HoldTime(const Tracked& owner, std::function<void(float seconds)> tick);
    void ReleaseTime(const Tracked& owner);
    bool IsTimeHeld() const { return timeHolder.owner.IsAlive(); }

    const Platform::Services Services;
    Random& Chance;
    Engine::Screen Screen;
    int TargetFrameRate = 60;
    /// Makes the art of the closed screens ahead of need; off, as a yardstick for screens that open without it.
    bool PrepareAhead = true;
    SpriteLibrary Sprites;
    Engine::Glyphs Glyphs;
    Engine::Localisation Localisation;
    Engine::Input Input;
    TweenRunner Tweens;
    RoutineRunner Routines;
    SceneTree Scenes;

private:
    /// Lets the outside services deliver their answers.
    void PollOutside();
    void FrameWithTimeHeld();
    void EndFrame();
    void ReportPause(bool value);
    void FlushAll();
    void Compose(Platform::DrawList& frame);
    void Prepare();

    static inline App* current = nullptr;

    struct TimeHolder {
        Ref<const Tracked> owner;
        std::function<void(float)> tick;
    };
    TimeHolder timeHolder;

    double time = 0, physicsTime = 0;
    float deltaTime = 0;
    uint64_t frameCount = 0;
    bool paused = false, quitRequested = false;
    std::vector<Platform::Store*> storesToFlush;
    /// Art unseen for this long, ten seconds of play, is let go.
    static constexpr uint64_t FramesUntilUnused = 600;
    /// A new scene is left this long, half a second, to settle before the art of its closed screens is made, and
    /// what they would show is noted again as often.
    static constexpr uint64_t FramesBetweenPreparing = 30;
    std::string paintedScene;
    uint64_t lastSweep = 0, nextPreparation = 0;
    Platform::DrawList shown, composed;
    /// What the closed screens would show, painted only to note their art, twice a second. Grown anew each time, its
    /// thousands of vertices left a trail of freed blocks through the heap, tens of megabytes over a long play;
    /// kept, it grows once.
    Platform::DrawList unseen;
};

inline const Platform::Services& Services() {
    return App::Current().Services;
}

inline Random& Chance() {
    return App::Current().Chance;
}

inline float DeltaTime() {
    return App::Current().DeltaTime();
}

/// The text of `term` in the current language.
inline std::string Translate(std::string_view term) {
    return App::Current().Localisation.Translate(term);
}

/// Fills "{0}", "{1:D2}" and their kin, writing numbers as the current language does.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return App::Current().Localisation.Formats().Fill(pattern, {FormatArgument(args)...});
}

}  // namespace Engine
