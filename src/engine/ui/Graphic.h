#pragma once

#include "engine/core/Object.h"

namespace Engine {

class Painter;

/// A component that draws in its object's rectangle. It takes no touches: see TouchTarget.
class Graphic : public Component {
public:
    Color Tint;

    Tween Fade(float alpha, float seconds) { return Tween::To(*this, {{&Tint.a, alpha}}, seconds); }
    /// Red, green and blue; the alpha is left to Fade.
    Tween TintTo(Color to, float seconds) {
        return Tween::To(*this, {{&Tint.r, to.r}, {&Tint.g, to.g}, {&Tint.b, to.b}}, seconds);
    }

    virtual void Draw(Painter& painter) = 0;
    Graphic* AsGraphic() override { return this; }
};

}  // namespace Engine
