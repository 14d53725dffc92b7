#pragma once

#include "game/Prelude.h"

namespace Game {

/// A drawn hand that follows the finger and presses with it, for recordings.
class Hand : public Component {
public:
    /// Follows the pointer even while nothing is pressed.
    bool FollowMouse = false;
    /// Moves faster the farther it is from the finger.
    bool ShipAccelerates = true;
    /// World units a second, or with ShipAccelerates the share of the distance closed in a second.
    float ShipSpeed = 12;
    /// Taken off the finger's point, in canvas units, so that the fingertip rather than the picture's centre is
    /// on it.
    Vec2 Offset;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Animator> animator;
    Vec2 target;
    bool wasPressed = false;
};

}  // namespace Game
