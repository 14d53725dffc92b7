/*
 * Keeps a component's live state in step with its flags and its object, and hands its routines,
 * tweens and destruction to the App's runners and scene tree.
 */
#include "engine/core/Component.h"

#include "engine/App.h"

namespace Engine {
namespace {

Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool shouldLive = created && enabled && owner->IsActiveInHierarchy() && !IsDestroyed();
    // OnEnable and OnDisable run only on a real change; `live` is stored before the call, so a
    // handler that gets back here sees the new state.
    if (live == shouldLive) return;
    live = shouldLive;
    live ? OnEnable() : OnDisable();
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    MarkDestroyed();
    App::Current().Scenes.doomedComponents.push_back(this);
}

RoutineHandle Component::Start(Routine routine) {
    return App::Current().Routines.Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(Delayed(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    App::Current().Routines.StopAllOf(*this);
}

void Component::KillTweens() {
    App::Current().Tweens.KillOf(*this);
}

}  // namespace Engine
