#pragma once

#include "game/shell/effects/LoopingEffect.h"

namespace Game {

/// Blinks the image on its object: one cycle fades it in, the next fades it out. It begins unlit.
class ShineAnim : public LoopingEffect {
public:
    ShineAnim() : LoopingEffect(Starting::AddsALoop) {}

    float speedOfAnim = 0;

    void OnStart() override;

private:
    Routine Cycle() override;
    void ComeToRest() override;
};

}  // namespace Game
