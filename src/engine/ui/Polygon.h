#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A convex outline, anticlockwise. With fewer than three corners it is empty.
struct Polygon {
    std::vector<Vec2> corners;

    static Polygon Of(const Rect& rect);
    static Polygon Ellipse(const Rect& bounds);

    bool IsEmpty() const { return corners.size() < 3; }
    /// The part on the side of the line through `point` that `inwards` points to.
    Polygon Clipped(Vec2 point, Vec2 inwards) const;
    /// What lies outside `hole`, in convex pieces.
    std::vector<Polygon> Without(const Polygon& hole) const;
};

}  // namespace Engine
