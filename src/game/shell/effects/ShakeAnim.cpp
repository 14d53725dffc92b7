/*
 * Turns its object to +strength_Z, -strength_Z, +strength_Z and back to 0 in each cycle, and eases
 * it to 0 at rest.
 */
#include "game/shell/effects/ShakeAnim.h"

#include "engine/motion/Sequence.h"
#include "engine/ui/Image.h"

namespace Game {

Routine ShakeAnim::Cycle() {
    if (Get<Image>()) {
        // Four swings of speedOfAnim / 3 outlast the wait below, so the last wiggle may still be
        // turning the object.
        wiggle.Kill();
        Sequence swings(Owner());
        for (const float side : {1.f, -1.f, 1.f, 0.f}) swings.Append(SwingTo(side * strength_Z));
        wiggle = swings.Whole();
    }
    co_await NextFrame;
    co_await Seconds(speedOfAnim);
}

void ShakeAnim::ComeToRest() {
    wiggle.Kill();
    SwingTo(0);
}

Tween ShakeAnim::SwingTo(float degrees) {
    return Owner().RotateTo(degrees, speedOfAnim / 3).Ease(Linear);
}

}  // namespace Game
