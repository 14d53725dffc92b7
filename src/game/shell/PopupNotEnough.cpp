/*
 * Fills the toast, then Show brings it in, holds it, sends it back up and destroys it.
 */
#include "game/shell/PopupNotEnough.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/Vibration.h"

namespace Game {

void PopupNotEnough::OnSetActive(const std::string& TextToDisplay) {
    TextToDisplayText->Set(TextToDisplay);
    Vibrate();
    Start(Show());
}

Routine PopupNotEnough::Show() {
    Get<CanvasGroup>()->Fade(1, 0.3f);
    Owner().MoveY(0, 0.4f).Ease(OutBack);
    // The entrance is not awaited, so its 0.4 seconds count towards this time.
    co_await Seconds(TimeToDisable);
    Get<CanvasGroup>()->Fade(0, 0.3f);
    co_await Owner().MoveY(OutOfView, 0.4f).Ease(OutBack);
    co_await Seconds(1);
    Owner().Destroy();
}

}  // namespace Game
