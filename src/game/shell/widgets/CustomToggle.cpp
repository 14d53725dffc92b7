/*
 * Fades both highlights and slides the knob to the side that matches the given state.
 */
#include "game/shell/widgets/CustomToggle.h"

namespace Game {

void CustomToggle::Show(bool on) {
    for (const Ref<Image>& highlight : {BackgroundHighlight, ToggleHighlight}) highlight->Fade(on ? 1 : 0, SpeedOfAnim);
    Toggle->Owner().MoveX(on ? RightMaxPosOfToggle : LeftMaxPosOfToggle, SpeedOfAnim / 2);
}

}  // namespace Game
