#pragma once

#include "game/shell/effects/ShineSweep.h"

namespace Game {

/// A sweep of light, with a pulse as it passes.
class ShineImageAnim : public ShineSweep {
public:
    /// Optional.
    Ref<Object> pulseScaleTransform;

private:
    Routine Cycle() override;
    void ComeToRest() override;
};

}  // namespace Game
