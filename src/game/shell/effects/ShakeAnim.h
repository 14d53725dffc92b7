#pragma once

#include "game/shell/effects/LoopingEffect.h"

namespace Game {

/// Wiggles the image on its object from side to side.
class ShakeAnim : public LoopingEffect {
public:
    ShakeAnim() : LoopingEffect(Starting::OnlyWhenIdle) {}

    /// The time of three of the wiggle's four swings.
    float speedOfAnim = 0;
    /// Degrees to either side.
    float strength_Z = 0;

private:
    Routine Cycle() override;
    void ComeToRest() override;
    Tween SwingTo(float degrees);

    Tween wiggle;
};

}  // namespace Game
