/*
 * Shifts tweens by their delay and stretches a goalless tween, `whole`, to cover them.
 */
#include "engine/motion/Sequence.h"

#include "engine/App.h"

namespace Engine {

Sequence::Sequence(const Tracked& target) : whole(Tween::To(target, {}, 0)) {}

Sequence& Sequence::Append(Tween tween) {
    lastAppendedAt = whole.Length();
    return Join(tween);
}

Sequence& Sequence::Join(Tween tween) {
    return Insert(lastAppendedAt, tween);
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (auto* state = App::Current().Tweens.Find(whole)) state->members.push_back(tween);
    // Delay adds to the tween's own: 2 seconds with a delay of 0.5, inserted at 1, end at 3.5.
    // `whole` grows to that but never shrinks.
    ExtendTo(tween.Delay(atSeconds).Length());
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    ExtendTo(whole.Length() + seconds);
    return *this;
}

void Sequence::ExtendTo(float seconds) {
    if (auto* state = App::Current().Tweens.Find(whole)) state->seconds = std::max(state->seconds, seconds);
}

}  // namespace Engine
