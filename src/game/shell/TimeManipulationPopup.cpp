#include "game/shell/TimeManipulationPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"

namespace Game {
namespace {

/// Over the no-connection overlay, whichever of the two came first.
constexpr int AboveOverlays = 1;

}  // namespace

void TimeManipulationPopup::Open() {
    if (std::exchange(Opened, true)) return;
    Container->Alpha = 0;
    Container->Owner().AnchoredPosition = {0, 500};
    Bg->Tint.a = 0;
    Owner().Add<SortingLayer>(AboveOverlays);
    Owner().SetActive(true);
    Bg->Fade(1, 0.3f).Then(this, [this] {
        Container->Fade(1, 0.2f);
        Container->Owner().MoveY(0, 0.35f).Ease(OutBack);
    });
}

}  // namespace Game
