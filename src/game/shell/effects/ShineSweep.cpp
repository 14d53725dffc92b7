/*
 * Tweens the image's Shine to 1 over 2 * speedMod seconds, then puts it back to 0, whether the
 * sweep ran out or was stopped.
 */
#include "game/shell/effects/ShineSweep.h"

namespace Game {

void ShineSweep::OnCreate() {
    if (!mainShineImg) mainShineImg = Get<Image>();
}

Routine ShineSweep::Cycle() {
    if (mainShineImg) sweep = Tween::To(*mainShineImg, {{&mainShineImg->Shine, 1}}, 2 * speedMod).Ease(Linear);
    co_await sweep;
    EndSweep();
}

void ShineSweep::ComeToRest() {
    EndSweep();
}

void ShineSweep::EndSweep() {
    sweep.Kill();
    if (mainShineImg) mainShineImg->Shine = 0;
}

}  // namespace Game
