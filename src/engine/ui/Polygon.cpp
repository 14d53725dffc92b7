/*
 * Builds convex outlines and cuts them by straight lines. Clipped keeps one side of a line, and
 * Without applies it along each edge of the hole in turn.
 */
#include "engine/ui/Polygon.h"

namespace Engine {

Polygon Polygon::Of(const Rect& rect) {
    return {{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}};
}

Polygon Polygon::Ellipse(const Rect& bounds) {
    constexpr int sides = 48;
    Polygon ellipse;
    for (int i = 0; i < sides; ++i) {
        ellipse.corners.push_back(bounds.Centre() + Vec2::Direction(360.f * i / sides) * bounds.Size() / 2);
    }
    return ellipse;
}

Polygon Polygon::Clipped(Vec2 point, Vec2 inwards) const {
    Polygon kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // A depth is positive on the kept side and zero on the line, so a corner on the line is
        // kept once and adds no crossing. Depths 3 and -1 cross at 3/4 of the edge.
        const float fromDepth = (from - point).Dot(inwards), toDepth = (to - point).Dot(inwards);
        if (fromDepth >= 0) kept.corners.push_back(from);
        if (fromDepth * toDepth < 0) kept.corners.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

std::vector<Polygon> Polygon::Without(const Polygon& hole) const {
    std::vector<Polygon> pieces;
    Polygon rest = *this;
    for (size_t i = 0; i < hole.corners.size() && !rest.IsEmpty(); ++i) {
        const Vec2 corner = hole.corners[i], edge = hole.corners[(i + 1) % hole.corners.size()] - corner;
        const Vec2 inwards{-edge.y, edge.x};
        if (Polygon outside = rest.Clipped(corner, -inwards); !outside.IsEmpty()) pieces.push_back(std::move(outside));
        // Only what is inside this edge goes on to the next, so the pieces never overlap; what is
        // left at the end lies within the hole.
        rest = rest.Clipped(corner, inwards);
    }
    return pieces;
}

}  // namespace Engine
