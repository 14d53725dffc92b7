/*
 * Each cycle pulses, then fades the image out, changes its sprite while it is invisible, and fades
 * it back in.
 */
#include "game/shell/effects/SwapAnim.h"

#include "engine/motion/Sequence.h"
#include "engine/ui/Image.h"

namespace Game {

Routine SwapAnim::Cycle() {
    Pulse(pulseScaleTransform);
    co_await NextFrame;
    // A cycle that arrives during a cross-fade skips its swap, so two fades never compete for the
    // alpha.
    if (Image* image = Get<Image>(); image && !crossFade.IsActive()) {
        CrossFade(*image);
        co_await NextFrame;
    }
}

void SwapAnim::ComeToRest() {
    EndPulse(pulseScaleTransform);
}

void SwapAnim::CrossFade(Image& image) {
    const Tween fadeOut =
        image.Fade(0, speedMod).Then(this, [this, &image] { image.Sprite = SpriteAfter(image.Sprite); });
    crossFade = Sequence(image).Append(fadeOut).Append(image.Fade(1, speedMod)).Whole();
}

Sprite SwapAnim::SpriteAfter(Sprite shown) const {
    if (ListOfSprite.empty()) return shown;
    // The last sprite, or one not in the list, is followed by the first: with A, B, C, C gives A.
    auto next = std::ranges::find(ListOfSprite, shown);
    if (next != ListOfSprite.end()) ++next;
    return next == ListOfSprite.end() ? ListOfSprite.front() : *next;
}

}  // namespace Game
