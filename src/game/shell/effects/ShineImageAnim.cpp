/*
 * Starts the optional pulse beside the base class's sweep, and ends both at rest.
 */
#include "game/shell/effects/ShineImageAnim.h"

namespace Game {

Routine ShineImageAnim::Cycle() {
    Pulse(pulseScaleTransform);
    co_await ShineSweep::Cycle();
}

void ShineImageAnim::ComeToRest() {
    EndPulse(pulseScaleTransform);
    ShineSweep::ComeToRest();
}

}  // namespace Game
