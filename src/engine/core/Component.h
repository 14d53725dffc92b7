#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/motion/Routine.h"

namespace Engine {

class Graphic;
class Object;
class TouchTarget;
struct Placement;

/// A piece of behaviour on an object. The engine calls it at fixed moments; a component overrides
/// those that it needs, and keeps them public so that Object::Add can see which.
class Component : public Tracked {
public:
    /// Once its scene or template is built and its fields are filled, active or not.
    virtual void OnCreate() {}
    /// Each time it becomes live.
    virtual void OnEnable() {}
    /// Once, when first live, after OnCreate of everything built with it and before its first update.
    virtual void OnStart() {}
    /// Each physics step while live.
    virtual void OnFixedUpdate() {}
    /// Each frame while live, before tweens and routines.
    virtual void OnUpdate() {}
    /// Each frame while live, after tweens and routines.
    virtual void OnLateUpdate() {}
    /// Each frame while live in which the game's time is held (App::HoldTime), after the holder's tick: for
    /// what must go on under whatever holds the time.
    virtual void OnHeldUpdate() {}
    /// Each time it stops being live, destruction included.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnScreenChanged() {}

    /// Changes how its object, and everything under it, is drawn and touched.
    virtual void Affect(Placement&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual TouchTarget* AsTouchTarget() { return nullptr; }

    Object& Owner() const { return *owner; }
    /// Another component of the same object, or null. Defined in Object.h.
    template <class T>
    T* Get() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Created, enabled, on an object whose whole line of parents is active, and not destroyed.
    bool IsLive() const { return live && !IsDestroyed(); }
    /// Removes this component alone from its object.
    void Destroy();

    /// Runs `routine` up to its first wait. It goes on, active or not, until it ends or this component does.
    RoutineHandle Start(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();
    /// Ends the tweens of this component's own fields where they are, without their callbacks.
    void KillTweens();

private:
    friend class Object;
    friend class SceneTree;

    void RefreshLive();

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
};

}  // namespace Engine
