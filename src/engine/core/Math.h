/*
 * Supplies the plane geometry and colour values that layout and drawing build on. Points and sizes
 * are vectors, rectangles are pairs of corners with y growing upwards from `min` to `max`, and a
 * transform carries points from an object's own space to its parent's. Transforms chain by
 * multiplication, outermost on the left, and Unapply goes the other way. Everything is a plain
 * value with no shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

/// Canvas units to one world unit.
inline constexpr float WorldUnit = 108;
inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
    float Length() const { return std::hypot(x, y); }

    /// The unit vector `degrees` anticlockwise from the x axis.
    static Vec2 Direction(float degrees) {
        return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
    }
};

struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // A rectangle without width or height is empty, and so is one whose corners are crossed.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Rectangles that don't meet give crossed corners, which IsEmpty reports: spans 0 to 2 and 5
    // to 8 yield min 5 and max 2.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// Maps a point to origin + right * x + up * y.
struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin;

    static Transform Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Vec2::Direction(degrees);
        // The up axis is the right axis turned a quarter anticlockwise, and each is scaled by its
        // own factor. At 90 degrees with scale {2, 3}, right is about {0, 2} and up about {-3, 0}.
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    constexpr Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
    constexpr Vec2 Turn(Vec2 vector) const { return right * vector.x + up * vector.y; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // Axes are directions, so they are only turned and scaled; the inner origin is a point and
        // also takes this transform's offset.
        return {Turn(inner.right), Turn(inner.up), (*this)(inner.origin)};
    }

    constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }
    /// True when it squashes everything to a line or a point.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-8f; }
    /// The point that maps to `point`; zero if the transform is flat.
    Vec2 Unapply(Vec2 point) const {
        if (IsFlat()) return {};
        const Vec2 offset = point - origin;
        // Solves the two equations by Cramer's rule, which is why a determinant near zero is
        // turned away first. With right {2, 0}, up {0, 4} and origin {1, 1}, the point {5, 9} has
        // offset {4, 8} and gives {16, 16} / 8 = {2, 2}.
        return Vec2{offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y} / Determinant();
    }

    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // Absolute values add up the reach of both axes whichever way they point: a 2 by 2 square
        // turned 45 degrees gets a box about 2.83 wide.
        return Rect::Around((*this)(rect.Centre()), {std::abs(right.x * size.x) + std::abs(up.x * size.y),
                                                     std::abs(right.y * size.x) + std::abs(up.y * size.y)});
    }
};

/// Channels run from 0 to 1 and are not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
    static constexpr Color Grey(unsigned level) { return Bytes(level, level, level); }

    bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white gives 1; alpha plays no part.
    constexpr float Brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};

}  // namespace Engine
