/*
 * Moves the hand toward the pointer on each update and passes the press on to the animator.
 */
#include "game/shell/Hand.h"

#include "engine/ui/Animator.h"

namespace Game {
namespace {

constexpr float CanvasUnitsPerWorldUnit = 108;

}  // namespace

void Hand::OnStart() {
    animator = Get<Animator>();
    target = App::Current().Input.Pointer();
    Owner().SetWorldPosition(target - Offset);
}

void Hand::OnUpdate() {
    const Input& input = App::Current().Input;
    const bool pressed = input.IsTouching();
    if (FollowMouse || pressed) target = input.Pointer();

    const Vec2 here = Owner().WorldPosition(), goal = target - Offset;
    const float distance = (goal - here).Length() / CanvasUnitsPerWorldUnit;
    float step = ShipSpeed * DeltaTime();
    if (ShipAccelerates) step *= distance;
    // With a speed of 12 and a frame of 1/60 second, acceleration makes the step a fifth of the
    // distance. A step that covers the distance lands on the goal, which also avoids dividing by
    // zero once the hand is there.
    Owner().SetWorldPosition(distance <= step ? goal : here + (goal - here) * (step / distance));

    // wasPressed lets the first update after a release through, to set Click back to false.
    if (animator && (pressed || wasPressed)) animator->SetBool("Click", pressed);
    wasPressed = pressed;
}

}  // namespace Game
