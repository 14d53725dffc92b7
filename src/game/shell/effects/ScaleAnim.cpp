#include "game/shell/effects/ScaleAnim.h"

namespace Game {

Routine ScaleAnim::Cycle() {
    motion =
        Owner().PunchScale({strength_X, strength_Y}, speedOfAnim, {.vibrato = vibrato}).Delay(LeadIn()).Ease(Linear);
    co_await NextFrame;
    co_await Seconds(speedOfAnim);
}

void ScaleAnim::ComeToRest() {
    Owner().KillTweens();
    if (Owner().Scale != Vec2{1, 1}) motion = Owner().ScaleTo(1, speedOfAnim).Ease(Linear);
}

void ScaleAnim::OnDisable() {
    LoopingEffect::OnDisable();
    // Left swollen, it would take that size for its resting one, and grow each time it is hidden.
    if (motion.IsActive()) Owner().Scale = {1, 1};
    Owner().KillTweens();
}

}  // namespace Game
