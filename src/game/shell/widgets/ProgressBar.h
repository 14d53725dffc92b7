#pragma once

#include "game/shell/widgets/SlidingBar.h"

namespace Game {

/// A bar that fills sideways, upwards or both.
class ProgressBar : public SlidingBar {
public:
    bool HorizonatalBar = false;
    bool VerticalBar = false;

    /// A value above the maximum slides the bar past its end.
    void SetBar(double maxValue, double current);
};

}  // namespace Game
