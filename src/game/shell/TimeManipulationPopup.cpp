#include "game/shell/TimeManipulationPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Game {

void TimeManipulationPopup::Open() {
    if (std::exchange(Opened, true)) return;
    Container->Alpha = 0;
    Container->Owner().AnchoredPosition = {0, 500};
    Bg->Tint.a = 0;
    Owner().SetActive(true);
    Bg->Fade(1, 0.3f).Then(this, [this] {
        Container->Fade(1, 0.2f);
        Container->Owner().MoveY(0, 0.35f).Ease(OutBack);
    });
}

}  // namespace Game
