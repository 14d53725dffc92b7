/*
 * Owns the state of every tween and writes the animated fields once per Update. A tween is added,
 * begins when its delay is over, advances until its loops are done, then completes and calls back.
 * Serials only grow and removal keeps the order, so Find can search by halves. Ended states are
 * marked at once but erased only when Update finishes, so references to them hold during
 * callbacks.
 */
#include "engine/motion/TweenRunner.h"

#include "engine/App.h"

namespace Engine {
namespace {

/// 0 at both ends, 1 at the first peak, and swinging ever less in between.
float PunchCurve(float t, float seconds, Punch shape) {
    // Each swing is half a sine wave. A vibrato of 10 over 0.25 seconds gives 2 swings: the curve
    // is 1 at t = 0.25, and -0.5 times the elasticity at t = 0.75.
    const float swings = std::max(1.f, std::floor(static_cast<float>(shape.vibrato) * seconds));
    const float swing = std::floor(t * swings);
    const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
    return wave * (1 - swing / swings) * (wave < 0 ? shape.elasticity : 1);
}

}  // namespace

Tween TweenRunner::Add(const Tracked& target, std::initializer_list<Tween::Goal> goals, float seconds,
                       std::optional<Punch> punch) {
    State& state = *states.emplace_back(std::make_unique<State>());
    state.serial = ++lastSerial;
    state.target = target;
    state.punch = punch;
    state.createdAt = App::Current().Time();
    state.seconds = seconds;
    for (const auto& [field, value] : goals) state.tracks.push_back({field, value});
    return Tween(state.serial);
}

TweenRunner::State* TweenRunner::Find(Tween tween) const {
    const auto found = std::ranges::lower_bound(states, tween.serial, {}, &State::serial);
    const bool running = found != states.end() && (*found)->serial == tween.serial && (*found)->IsActive();
    return running ? found->get() : nullptr;
}

void TweenRunner::Kill(State& state) {
    // Only a mark, so KillIf can loop over the list while this recurses into members.
    state.ended = true;
    for (const Tween member : state.members) member.Kill();
}

void TweenRunner::KillIf(const std::function<bool(const State&)>& condition) {
    for (const auto& state : states) {
        if (state->IsActive() && condition(*state)) Kill(*state);
    }
}

void TweenRunner::KillOf(const Tracked& target) {
    KillIf([&](const State& state) { return state.target == &target; });
}

void TweenRunner::Update(double now) {
    // New tweens first, or an older one would overwrite a starting value that has just been set.
    for (const auto& state : states) {
        // Delayed tweens are left to Advance, which begins them when their delay is over.
        if (state->begun || state->delay > 0 || !state->IsActive()) continue;
        Begin(*state);
        if (state->seconds <= 0) Write(*state, 1);
    }
    // Tweens that callbacks add on the way wait for the next frame.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
        if (states[i]->IsActive()) Advance(*states[i], now);
    }
    std::erase_if(states, [](const auto& state) { return !state->IsActive(); });
}

void TweenRunner::Begin(State& state) {
    state.begun = true;
    // Read here rather than in Add, so the tween sets out from where the field is when it begins.
    for (Track& track : state.tracks) track.from = *track.field;

    for (const auto& older : states) {
        // Tweens that have not begun keep their tracks; they take the fields over when their own
        // turn comes.
        if (older.get() == &state || older->target != state.target || !older->begun || older->ended) continue;
        for (Track& track : state.tracks) {
            const auto shared = std::ranges::find(older->tracks, track.field, &Track::field);
            if (shared == older->tracks.end()) continue;
            // A punch must come back to where the field was going to rest, not to where it caught it.
            if (state.punch) track.from = older->EndsAtStart() ? shared->from : shared->goal;
            older->tracks.erase(shared);
            // An endless tween with nothing left to write would never end by itself. A finite one
            // runs on for its callbacks.
            if (older->tracks.empty() && older->loops == Tween::Forever) older->ended = true;
        }
    }
}

void TweenRunner::Advance(State& state, double now) {
    const double elapsed = now - state.createdAt - state.delay;
    if (elapsed < -TimeTolerance) return;
    if (!state.begun) Begin(state);

    // Without a length there is nothing to repeat, so even a Forever tween completes, and the
    // division by `seconds` below is not reached with zero.
    const bool endless = state.loops == Tween::Forever && state.seconds > 0;
    if (!endless && elapsed + TimeTolerance >= static_cast<double>(state.seconds) * state.loops) {
        return Complete(state, now);
    }

    // With 2 seconds a lap, 2.5 seconds elapsed make 1.25 laps: Restart eases 0.25, while Yoyo is
    // on its way back and eases 0.75.
    const double laps = std::max(elapsed, 0.0) / state.seconds;
    const double part = laps - std::floor(laps);
    const bool backwards = state.loopKind == Loop::Yoyo && std::fmod(laps, 2) >= 1;
    Write(state, state.easing(static_cast<float>(backwards ? 1 - part : part)));
}

void TweenRunner::Complete(State& state, double now) {
    // A sequence is usually older than its members, but must end after them.
    for (const Tween member : state.members) {
        // Find passes over members that have already ended, so none completes twice.
        if (State* running = Find(member)) Advance(*running, now);
    }
    // A member's callback may have killed this tween, which must then not call back.
    if (!state.IsActive()) return;
    // Sets the exact end value, whatever the easing or the last frame's timing gave.
    for (const Track& track : state.tracks) *track.field = state.EndsAtStart() ? track.from : track.goal;
    // Marked before the callbacks, so that they already find this tween inactive.
    state.ended = true;
    state.completed.Invoke();
}

void TweenRunner::Write(const State& state, float progress) {
    // A punch's goal is a strength added to `from`, while any other goal is the end value itself.
    // An easing may pass 1, and lerp then carries the field beyond its goal.
    for (const Track& track : state.tracks) {
        *track.field = state.punch ? track.from + track.goal * PunchCurve(progress, state.seconds, *state.punch)
                                   : std::lerp(track.from, track.goal, progress);
    }
}

}  // namespace Engine
