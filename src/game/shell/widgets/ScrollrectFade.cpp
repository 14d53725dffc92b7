/*
 * Sets the group's alpha each frame from the distance: 1 at the centre, 0.5 at 3.5, and 0 from 7
 * on.
 */
#include "game/shell/widgets/ScrollrectFade.h"

#include "engine/ui/CanvasGroup.h"

namespace Game {
namespace {

constexpr float InvisibleAt = 7;

}  // namespace

void ScrollrectFade::OnStart() {
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
}

void ScrollrectFade::OnLateUpdate() {
    canvasGroup->Alpha = 1 - std::min(DistanceFromCentre() / InvisibleAt, 1.f);
}

}  // namespace Game
