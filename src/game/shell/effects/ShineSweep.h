#pragma once

#include "engine/ui/Image.h"
#include "game/shell/effects/LoopingEffect.h"

namespace Game {

/// Sweeps a band of light across an image, in twice `speedMod` seconds.
class ShineSweep : public LoopingEffect {
public:
    /// The image on its own object, unless another is given.
    Ref<Image> mainShineImg;

    void OnCreate() override;

protected:
    ShineSweep() : LoopingEffect(Starting::StopsFirst) {}

    Routine Cycle() override;
    void ComeToRest() override;

private:
    void EndSweep();

    Tween sweep;
};

}  // namespace Game
