/*
 * Settles the strip on one of three wheels when a drag ends, using thresholds that depend on the
 * wheel it last rested on.
 */
#include "game/progression/ScrollRectOnEndOfDrag.h"

#include "engine/ui/ScrollView.h"

namespace Game {

void ScrollRectOnEndOfDrag::OnCreate() {
    if (ScrollView* strip = Get<ScrollView>()) strip->OnEndDrag.Add(this, &ScrollRectOnEndOfDrag::OnEndDrag);
}

void ScrollRectOnEndOfDrag::OnEndDrag() {
    ScrollView* strip = Get<ScrollView>();
    if (!strip || !strip->Scrollable) return;
    const float p = strip->Position();
    int to = wheel;
    switch (wheel) {
        case 0: to = p > 0.1f ? 1 : 0; break;
        // From wheel 1, a release at 0.65 goes to 2, at 0.5 back to 1, at 0.35 to 0.
        case 1: to = p > 0.6f ? 2 : p < 0.4f ? 0 : 1; break;
        case 2: to = p < 0.9f ? 1 : 2; break;
        default: return;
    }
    wheel = to;
    strip->StopMovement();
    strip->ScrollTo(0.5f * static_cast<float>(to), SnapSeconds);
}

}  // namespace Game
