#pragma once

#include <string>

namespace Platform {

/// Something the player did. Positions are in window pixels, with y down.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Wheel, Back, Text, Backspace, Confirm };

    Kind kind;
    float x = 0, y = 0;
    /// Wheel notches; positive moves a list towards its end.
    float notches = 0;
    std::string text = {};
};

}  // namespace Platform
