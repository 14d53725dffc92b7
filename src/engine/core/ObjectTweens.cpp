/*
 * Animates an object's own layout fields by handing their addresses to Tween, with the object
 * itself as target so that the tween ends with it. Local and world goals are first converted to
 * anchored ones, so every move writes AnchoredPosition.
 */
#include "engine/App.h"
#include "engine/core/Object.h"

namespace Engine {

Tween Object::Move(Vec2 to, float seconds) {
    return Tween::To(*this, {{&AnchoredPosition.x, to.x}, {&AnchoredPosition.y, to.y}}, seconds);
}

Tween Object::MoveX(float to, float seconds) {
    return Tween::To(*this, {{&AnchoredPosition.x, to}}, seconds);
}

Tween Object::MoveY(float to, float seconds) {
    return Tween::To(*this, {{&AnchoredPosition.y, to}}, seconds);
}

Tween Object::LocalMove(Vec2 to, float seconds) {
    // The anchor is read once, at the call: with it at (100, 0), a local goal of (150, 20) becomes
    // an anchored (50, 20).
    return Move(to - AnchorWithin(ParentRect()), seconds);
}

Tween Object::LocalMoveX(float to, float seconds) {
    return MoveX(to - AnchorWithin(ParentRect()).x, seconds);
}

Tween Object::LocalMoveY(float to, float seconds) {
    return MoveY(to - AnchorWithin(ParentRect()).y, seconds);
}

Tween Object::WorldMove(Vec2 to, float seconds) {
    return LocalMove(WorldToParent(to), seconds);
}

Tween Object::ScaleTo(float to, float seconds) {
    return Tween::To(*this, {{&Scale.x, to}, {&Scale.y, to}}, seconds);
}

Tween Object::ScaleXTo(float to, float seconds) {
    return Tween::To(*this, {{&Scale.x, to}}, seconds);
}

Tween Object::ScaleYTo(float to, float seconds) {
    return Tween::To(*this, {{&Scale.y, to}}, seconds);
}

Tween Object::RotateTo(float degrees, float seconds) {
    // The angle is a plain number, so going from 350 to 10 turns back through 180.
    return Tween::To(*this, {{&Rotation, degrees}}, seconds);
}

Tween Object::Resize(Vec2 sizeDelta, float seconds) {
    return Tween::To(*this, {{&SizeDelta.x, sizeDelta.x}, {&SizeDelta.y, sizeDelta.y}}, seconds);
}

Tween Object::PunchScale(Vec2 strength, float seconds, Punch shape) {
    return Tween::PunchBy(*this, {{&Scale.x, strength.x}, {&Scale.y, strength.y}}, seconds, shape);
}

// The fields stay where they are, and no Then action runs.
void Object::KillTweens() {
    App::Current().Tweens.KillOf(*this);
}

}  // namespace Engine
