#pragma once

#include "game/Prelude.h"

namespace Game {

/// Swells a label and lets it settle, to draw the eye to a new figure.
inline void Pulse(Object& label, float scale) {
    label.ScaleTo(scale, 0.2f).Then(&label, [&label] { label.ScaleTo(1, 0.2f); });
}

}  // namespace Game
