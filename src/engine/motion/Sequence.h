#pragma once

#include "engine/motion/Tween.h"

namespace Engine {

/// Lays fresh tweens out in time. `Whole` ends when the last of them does, and killing it kills them all.
class Sequence {
public:
    explicit Sequence(const Tracked& target);

    /// After everything so far.
    Sequence& Append(Tween tween);
    /// Together with the tween appended last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& Wait(float seconds);

    Tween Whole() const { return whole; }

private:
    void ExtendTo(float seconds);

    Tween whole;
    float lastAppendedAt = 0;
};

}  // namespace Engine
