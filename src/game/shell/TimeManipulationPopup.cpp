#include "game/shell/TimeManipulationPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"

namespace Game {
namespace {

/// Over the no-connection overlay, whichever of the two came first.
constexpr int AboveOverlays = 1;
/// Sharing the screen, each panel is this much smaller and this far from the middle.
constexpr float SharedScale = 0.8f, SharedOffset = 240, ShareSeconds = 0.3f;

void Share(Object& place, bool shared, float up) {
    place.MoveY(shared ? up : 0, ShareSeconds).Ease(OutQuad);
    place.ScaleTo(shared ? SharedScale : 1, ShareSeconds).Ease(OutQuad);
}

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

namespace Game {

void TimeManipulationPopup::OnUpdate() {
    const Ref<Object> overlay = Connection ? Connection->Shown() : Ref<Object>{};
    if (!Opened || !Place || static_cast<bool>(overlay) == sharing) return;
    sharing = static_cast<bool>(overlay);
    // The overlay's cover darkens the screen already; a second one over it would hide its panel.
    if (CanvasGroup* cover = Bg->Get<CanvasGroup>()) {
        if (sharing) coverAlpha = cover->Alpha;
        cover->Fade(sharing ? 0 : coverAlpha, ShareSeconds);
    }
    Share(*Place, sharing, SharedOffset);
    if (overlay) Share(overlay->Child(1), true, -SharedOffset);
}

}  // namespace Game
