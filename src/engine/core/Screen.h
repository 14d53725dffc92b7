#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The window, and how the canvas is fitted to it. The canvas has its origin at the centre and y up.
struct Screen {
    static constexpr Vec2 Reference{1920, 1080};

    /// In pixels.
    Vec2 Size = Reference;
    /// Pixels that a notch or rounded corner takes from the left and right edges.
    float UnsafeLeft = 0, UnsafeRight = 0;
    /// 0 keeps the canvas as wide as the reference, 1 as high.
    float Match = 0;

    /// In pixels.
    Rect SafeArea() const { return {{UnsafeLeft, 0}, {Size.x - UnsafeRight, Size.y}}; }
    float PixelsPerUnit() const { return std::lerp(Size.x / Reference.x, Size.y / Reference.y, Match); }
    Rect Canvas() const { return Rect::Around({}, Size / PixelsPerUnit()); }
    Transform CanvasToPixels() const { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, Size / 2}; }
};

}  // namespace Engine
