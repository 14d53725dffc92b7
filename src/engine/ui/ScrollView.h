#pragma once

#include "engine/core/Event.h"
#include "engine/ui/TouchTarget.h"

namespace Engine {

/// A window onto a longer Content, which a finger drags and flings along one axis.
class ScrollView : public TouchTarget {
public:
    enum class Axis { Horizontal, Vertical };

    /// `content` is a child of this object. It is docked to the left or top, where position 0 is.
    ScrollView(Axis direction, Object& content);

    const Axis Direction;
    const Ref<Object> Content;
    /// When off, only code moves it.
    bool Scrollable = true;
    bool Inertia = true;
    Event<> OnValueChanged;
    /// Also raised shortly after the last notch of the mouse wheel.
    Event<> OnEndDrag;

    /// 0 at the start of the content and 1 at its end.
    float Position() const;
    void SetPosition(float position);
    Tween ScrollTo(float position, float seconds);
    /// Scrolls just far enough to show `item` whole.
    void Reveal(const Object& item);

    // For Input. Points are in world space.
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    void Wheel(float notches);
    void StopMovement() { velocity = 0; }

    void OnLateUpdate() override;
    void Affect(Placement& placement) const override;

private:
    /// The part of `vector` that points towards the end of the content.
    float Along(Vec2 vector) const { return Direction == Axis::Horizontal ? vector.x : -vector.y; }
    /// How far the content can move.
    float Range() const;
    /// How far it has moved.
    float Offset() const { return -Along(Content->AnchoredPosition); }
    void SetOffset(float offset);
    Tween GlideTo(float offset, float seconds);
    float FingerAt(Vec2 point) const;
    void Coast(float seconds);

    bool dragging = false;
    float grip = 0;
    float velocity = 0;
    float lastOffset = 0;
    Tween glide;
    float glideGoal = 0;
    RoutineHandle wheelRest;
};

}  // namespace Engine
