#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Game {

/// The look of an on/off switch. Its owner takes the taps and keeps the value.
class CustomToggle : public Component {
public:
    /// Lit while it is on.
    Ref<Image> BackgroundHighlight, ToggleHighlight;
    /// The knob.
    Ref<Image> Toggle;
    /// The knob's anchored x when off and when on.
    float LeftMaxPosOfToggle = 0, RightMaxPosOfToggle = 0;
    /// The seconds that the highlights take; the knob takes half as long.
    float SpeedOfAnim = 0;

    void On() { Show(true); }
    void Off() { Show(false); }
    void Show(bool on);
};

}  // namespace Game
