/*
 * Turns presses into a sinking depth, which Affect applies to the picture, and taps into events.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Placement.h"

namespace Engine {

void Button::OnPressed(bool down) {
    if (down) depth = 1;
    Tween::To(*this, {{&depth, down ? 1.f : 0.f}}, 0.12f).Lasting();
}

void Button::OnTap(Vec2) {
    OnTapped.Invoke();
    OnClick.Invoke();
}

void Button::Affect(Placement& placement) const {
    // Skipped when not drawing, so the touch area does not shrink with the picture.
    if (!placement.forDrawing || !ShowsState) return;
    if (!Interactable || !placement.interactable) {
        placement.grey = true;
        placement.tint = placement.tint * Color::Grey(190);
    } else if (depth > 0) {
        const float scale = 1 - 0.05f * depth, shade = 1 - 0.15f * depth;
        // Scales about the centre: at full depth 0.95 of it remains and the shift restores 0.05,
        // less 3 units of sinking.
        const Vec2 shift = placement.rect.Centre() * (1 - scale) + Vec2{0, -3 * depth};
        placement.toWorld = placement.toWorld * Transform::Of(shift, 0, {scale, scale});
        placement.tint = placement.tint * Color{shade, shade, shade, 1};
    }
}

}  // namespace Engine
