#pragma once

#include "game/shell/effects/LoopingEffect.h"

namespace Game {

/// Punches its object's scale.
class ScaleAnim : public LoopingEffect {
public:
    ScaleAnim() : LoopingEffect(Starting::OnlyWhenIdle) {}

    float speedOfAnim = 0;
    float strength_X = 0, strength_Y = 0;
    int vibrato = 0;

    void OnDisable() override;

private:
    Routine Cycle() override;
    void ComeToRest() override;

    /// The latest punch, or the way back from it.
    Tween motion;
};

}  // namespace Game
