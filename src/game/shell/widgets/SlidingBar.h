#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Game {

/// Shows progress by sliding an image from anchored position 0, which is empty, to `BarSize`, which is full.
class SlidingBar : public Component {
public:
    Ref<Image> Bar;
    float BarSize = 0;
    /// Seconds.
    float SpeedOfFill = 0.2f;

protected:
    /// A bar with no maximum is empty.
    float PositionOf(double maxValue, double current) const {
        return maxValue > 0 ? static_cast<float>(current / maxValue * BarSize) : 0;
    }
};

}  // namespace Game
