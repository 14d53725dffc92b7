/*
 * Runs a derived effect's cycle after a start delay, once or repeatedly, with a pause after each
 * cycle. The starting rule decides what a second start does to a running loop.
 */
#include "game/shell/effects/LoopingEffect.h"

namespace Game {
namespace {

constexpr float LeadInSeconds = 1.479f;
constexpr Vec2 PulseStrength{0.02f, 0.02f};
constexpr float PulseSeconds = 0.15f;

}  // namespace

void LoopingEffect::StartAnimation() {
    if (starting == Starting::OnlyWhenIdle && loop.IsRunning()) return;
    if (starting == Starting::StopsFirst) StopAnimation();
    loop = Start(Run());
}

void LoopingEffect::StopAnimation() {
    if (starting == Starting::OnlyWhenIdle && !loop.IsRunning()) return;
    loop.Stop();
    ComeToRest();
}

void LoopingEffect::OnEnable() {
    if (!autoStart) return;
    // A loop started while the element was hidden would otherwise run on beside this one.
    StopAllRoutines();
    StartAnimation();
}

void LoopingEffect::OnDisable() {
    StopAnimation();
    // The handle knows only the loop started last; under AddsALoop, earlier ones would survive
    // without this.
    StopAllRoutines();
}

Routine LoopingEffect::Run() {
    co_await Seconds(startDelay);
    do {
        co_await Cycle();
        co_await Seconds(delayBetweenAnimations);
    } while (!playOnce);
}

float LoopingEffect::LeadIn() const {
    // A `speedMod` of 2 doubles the lead-in to 2.958 seconds.
    return LeadInSeconds * speedMod;
}

void LoopingEffect::Pulse(const Ref<Object>& target) const {
    // Resetting the scale first keeps a punch cut short from leaving the target enlarged.
    EndPulse(target);
    if (target) target->PunchScale(PulseStrength, PulseSeconds).Delay(LeadIn());
}

void LoopingEffect::EndPulse(const Ref<Object>& target) {
    if (!target) return;
    target->KillTweens();
    target->Scale = {1, 1};
}

}  // namespace Game
