#include "engine/App.h"

#include "engine/ui/Stage.h"
#include "platform/Audio.h"
#include "platform/CloudServices.h"
#include "platform/Connectivity.h"
#include "platform/ProductStore.h"
#include "platform/Store.h"
#include "platform/TimeService.h"
#include "platform/Web.h"

namespace Engine {

App::App(const Platform::Services& services, Random& chance, Vec2 screenSize)
    : Services(services),
      Chance(chance),
      Screen{.Size = screenSize},
      Sprites(services.graphics, services.resources / "art"),
      Glyphs(services.graphics, services.fonts, services.resources / "fonts"),
      Localisation(services.resources / "data" / "text") {
    current = this;
}

App::~App() {
    SetPaused(true);
    Scenes.Clear();
    FlushAll();
    current = nullptr;
}

void App::Launch(std::string scene) {
    ReportPause(false);
    Scenes.Load(std::move(scene));
    Scenes.SwitchIfAsked();
    FlushAll();
}

void App::Frame(double seconds) {
    if (paused) return;
    seconds = std::clamp(seconds, 0.0, LongestFrame);
    deltaTime = static_cast<float>(seconds);
    ++frameCount;
    if (timeHolder.owner.IsAlive()) return FrameWithTimeHeld();
    time += seconds;

    PollOutside();
    Input.Dispatch();
    Scenes.StartNewComponents();
    for (; physicsTime + PhysicsStep <= time + TimeTolerance; physicsTime += PhysicsStep) {
        SceneTree::Call(Scenes.fixedUpdaters, &Component::OnFixedUpdate);
    }
    SceneTree::Call(Scenes.updaters, &Component::OnUpdate);
    Tweens.Update(time);
    Routines.Update(time, frameCount);
    Scenes.StartNewComponents();
    SceneTree::Call(Scenes.lateUpdaters, &Component::OnLateUpdate);
    EndFrame();
}

void App::FrameWithTimeHeld() {
    PollOutside();
    Input.Dispatch();
    // The holder may have let go in the input, or may let go or end while it ticks.
    if (timeHolder.owner.IsAlive()) {
        const auto tick = timeHolder.tick;
        tick(deltaTime);
    }
    SceneTree::Call(Scenes.heldUpdaters, &Component::OnHeldUpdate);
    EndFrame();
}

void App::EndFrame() {
    Scenes.FreeDestroyed();
    Scenes.SwitchIfAsked();

    // One sync a frame at most; a second store takes its turn in the next.
    if (!storesToFlush.empty()) {
        storesToFlush.front()->Flush();
        storesToFlush.erase(storesToFlush.begin());
    }
}

void App::HoldTime(const Tracked& owner, std::function<void(float seconds)> tick) {
    timeHolder = {&owner, std::move(tick)};
}

void App::ReleaseTime(const Tracked& owner) {
    if (timeHolder.owner == &owner) timeHolder = {};
}

void App::PollOutside() {
    Services.web.Poll();
    Services.connectivity.Poll();
    Services.time.Poll();
    Services.cloud.Poll();
    Services.products.Poll();
}

void App::FlushLater(Platform::Store& store) {
    if (store.HasUnflushedChanges() && std::ranges::count(storesToFlush, &store) == 0) storesToFlush.push_back(&store);
}

void App::FlushAll() {
    for (Platform::Store* store : std::exchange(storesToFlush, {})) store->Flush();
}

void App::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    if (paused) Input.Cancel();
    ReportPause(paused);
    FlushAll();
    Services.audio.SetPaused(paused);
}

void App::ReportPause(bool value) {
    for (const Ref<Component>& component : Scenes.AllComponents()) {
        if (component->IsLive()) component->OnApplicationPause(value);
    }
}

void App::Resize(Vec2 screenSize) {
    if (screenSize == Screen.Size || screenSize.x < 1 || screenSize.y < 1) return;
    Screen.Size = screenSize;
    Glyphs.ReleaseTextures();
    for (const Ref<Component>& component : Scenes.AllComponents()) {
        if (component.IsAlive()) component->OnScreenChanged();
    }
}

void App::Compose(Platform::DrawList& frame) {
    const Stage stage(Stage::For::Drawing);
    // What a new screen shows is gathered first and loaded at once, then painted again with all of it.
    Sprites.StartGathering(frameCount);
    Glyphs.StartGathering();
    stage.Paint(frame);
    const bool loaded = Sprites.LoadGathered();
    const bool made = Glyphs.MakeGathered();
    if (loaded || made) stage.Paint(frame);

    // A scene's art goes with it, once the next has shown what it keeps; a screen's once it has been out of
    // sight for a while.
    if (Scenes.ActiveName() != paintedScene) {
        paintedScene = Scenes.ActiveName();
        Sprites.ReleaseUnusedBefore(frameCount);
        nextPreparation = frameCount + FramesBetweenPreparing;
    } else if (frameCount >= lastSweep + FramesUntilUnused) {
        lastSweep = frameCount;
        Sprites.ReleaseUnusedBefore(frameCount - FramesUntilUnused);
    }
    if (!loaded && PrepareAhead) Prepare();
}

void App::Prepare() {
    // The closed screens that a tap may open have their pictures made ahead of need, a little each frame; what they
    // would show is noted now and then, which also keeps what is made of it while the scene is.
    if (frameCount >= nextPreparation) {
        nextPreparation = frameCount + FramesBetweenPreparing;
        const Stage hidden(Stage::For::Preparing);
        Sprites.StartPreparing(frameCount);
        Glyphs.OnlyMade = true;
        hidden.Paint(unseen);
        Glyphs.OnlyMade = false;
        Sprites.StopPreparing();
    }
    Sprites.PrepareSome();
}

bool App::Draw(bool evenIfUnchanged) {
    Compose(composed);
    if (composed == shown && !evenIfUnchanged) return false;
    std::swap(composed, shown);
    return Services.graphics.Show(shown, evenIfUnchanged);
}

bool App::SaveScreenshot(const std::filesystem::path& file) {
    Compose(composed);
    return Services.graphics.SavePng(composed, file);
}

}  // namespace Engine
