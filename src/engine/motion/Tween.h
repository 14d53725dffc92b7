#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"

namespace Engine {

/// How a punch shakes before it comes to rest.
struct Punch {
    /// Swings a second; there is always at least one.
    int vibrato = 10;
    /// How far the swings pass the resting value, from 0 (not at all) to 1.
    float elasticity = 1;
};

enum class Loop { Restart, Yoyo };

/// A handle to a running animation of some float fields. It ends with the thing that the fields belong to,
/// and a handle to an ended tween ignores every call.
///
/// A tween that begins takes its fields over from older tweens. These stop writing them, but still
/// run their time and call back, so no chain of steps is broken by a later motion.
class Tween {
public:
    static constexpr int Forever = -1;

    struct Goal {
        float* field;
        float value;
    };

    Tween() = default;

    /// Moves each field, which must be part of `target`, from its value when the delay ends to its goal.
    static Tween To(const Tracked& target, std::initializer_list<Goal> goals, float seconds);
    /// Knocks each field by its goal's value and lets it swing back.
    static Tween PunchBy(const Tracked& target, std::initializer_list<Goal> strengths, float seconds, Punch shape = {});

    Tween Ease(Easing easing) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween Id(std::string_view id) const;
    /// Spares it from KillAll.
    Tween Lasting() const;
    /// Calls `action` when the tween completes, if `owner` still lives. A killed tween calls nothing.
    Tween Then(const Tracked* owner, std::function<void()> action) const;

    bool IsActive() const;
    /// Its delay and all its loops, in seconds.
    float Length() const;
    void Kill() const;

    static void KillById(std::string_view id);
    static void KillAll();

private:
    friend class Sequence;
    friend class TweenRunner;

    explicit Tween(uint64_t number) : serial(number) {}

    uint64_t serial = 0;
};

}  // namespace Engine
