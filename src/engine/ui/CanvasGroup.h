#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Placement.h"

namespace Engine {

/// Fades or switches off its object and everything under it as one.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    /// When off, the controls under it grey out and do nothing.
    bool Interactable = true;
    /// When off, touches pass through everything under it.
    bool BlocksTouches = true;
    /// Keeps what is under it touchable however far this group fades.
    bool TouchableWhenClear = false;

    Tween Fade(float alpha, float seconds) { return Tween::To(*this, {{&Alpha, alpha}}, seconds); }

    void Affect(Placement& placement) const override {
        placement.tint.a *= Alpha;
        if (!TouchableWhenClear) placement.touchAlpha *= Alpha;
        placement.interactable &= Interactable;
        placement.blocksTouches &= BlocksTouches;
    }
};

}  // namespace Engine
