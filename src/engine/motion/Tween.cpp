/*
 * Turns calls on a tween handle into changes to its state in the app's runner. Each call looks the
 * state up by serial, so a handle to an ended tween finds nothing and the call has no effect. The
 * setters return the same handle, so they can be chained.
 */
#include "engine/motion/Tween.h"

#include "engine/App.h"

namespace Engine {
namespace {

TweenRunner& Runner() {
    return App::Current().Tweens;
}

}  // namespace

Tween Tween::To(const Tracked& target, std::initializer_list<Goal> goals, float seconds) {
    return Runner().Add(target, goals, seconds, std::nullopt);
}

Tween Tween::PunchBy(const Tracked& target, std::initializer_list<Goal> strengths, float seconds, Punch shape) {
    return Runner().Add(target, strengths, seconds, shape);
}

Tween Tween::Ease(Easing easing) const {
    if (auto* state = Runner().Find(*this)) state->easing = easing;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Delays add up, which lets a sequence shift a tween that has one of its own.
    if (auto* state = Runner().Find(*this)) state->delay += seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (auto* state = Runner().Find(*this)) {
        state->loops = count;
        state->loopKind = kind;
    }
    return *this;
}

Tween Tween::Id(std::string_view id) const {
    if (auto* state = Runner().Find(*this)) state->id = id;
    return *this;
}

Tween Tween::Lasting() const {
    if (auto* state = Runner().Find(*this)) state->lasting = true;
    return *this;
}

Tween Tween::Then(const Tracked* owner, std::function<void()> action) const {
    if (auto* state = Runner().Find(*this)) state->completed.Add(owner, std::move(action));
    return *this;
}

bool Tween::IsActive() const {
    return Runner().Find(*this);
}

float Tween::Length() const {
    const auto* state = Runner().Find(*this);
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5. Forever is -1 and counts as one loop here.
    return state ? state->delay + state->seconds * static_cast<float>(std::max(state->loops, 1)) : 0;
}

void Tween::Kill() const {
    if (auto* state = Runner().Find(*this)) Runner().Kill(*state);
}

// Takes lasting tweens too; Lasting guards against KillAll alone.
void Tween::KillById(std::string_view id) {
    Runner().KillIf([id](const TweenRunner::State& state) { return state.id == id; });
}

void Tween::KillAll() {
    Runner().KillIf([](const TweenRunner::State& state) { return !state.lasting; });
}

}  // namespace Engine
