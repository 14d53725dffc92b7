#pragma once

#include "game/shell/effects/LoopingEffect.h"

namespace Game {

/// Fades the image on its object through a list of sprites, one each cycle.
/// A fade that has begun finishes even if the effect is stopped, so the image is never left faint.
class SwapAnim : public LoopingEffect {
public:
    SwapAnim() : LoopingEffect(Starting::StopsFirst) {}

    std::vector<Sprite> ListOfSprite;
    /// Optional.
    Ref<Object> pulseScaleTransform;

private:
    Routine Cycle() override;
    void ComeToRest() override;
    void CrossFade(Image& image);
    Sprite SpriteAfter(Sprite shown) const;

    Tween crossFade;
};

}  // namespace Game
