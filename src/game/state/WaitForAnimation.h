#pragma once

#include "game/Prelude.h"

namespace Game {

/// The table's input lock: its buttons ignore the player while chips or cards move.
/// It is one flag, so of two overlapping moves the first to end lifts it. No rule depends on it for safety.
struct WaitForAnimation {
    static inline bool Animation = false;

    static void StartOfAnim() { Animation = true; }
    static void EndOfAnim() { Animation = false; }

    /// Locks now and unlocks after `seconds`, whatever becomes of the thing that moves.
    static void LockFor(float seconds) {
        StartOfAnim();
        const Object& scene = App::Current().Scenes.Root();
        Tween::To(scene, {}, seconds).Lasting().Then(&scene, EndOfAnim);
    }
};

}  // namespace Game
