/*
 * Turns a value into one position and slides the bar there on whichever axes are switched on.
 */
#include "game/shell/widgets/ProgressBar.h"

namespace Game {

void ProgressBar::SetBar(double maxValue, double current) {
    if (!Bar) return;
    const float position = PositionOf(maxValue, current);
    if (VerticalBar) Bar->Owner().MoveY(position, SpeedOfFill);
    if (HorizonatalBar) Bar->Owner().MoveX(position, SpeedOfFill);
}

}  // namespace Game
