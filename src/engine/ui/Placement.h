#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where and how an object appears. It starts as a copy of its parent's, and its components then change it.
struct Placement {
    /// Below this, a thing counts as faded out.
    static constexpr float Faint = 0.02f;

    /// False while touches are being resolved, which looks such as a pressed button must not disturb.
    bool forDrawing = false;

    Transform toWorld;
    /// The object's rectangle about its pivot.
    Rect rect;
    /// In world space; nothing is drawn or touched outside it.
    Rect clip;
    int layer = 0;

    Color tint;
    bool grey = false;

    /// The alpha that decides whether it has faded out of a finger's reach.
    float touchAlpha = 1;
    /// What the nearest receiver says, and what all the groups say.
    bool receivesTouches = true, blocksTouches = true;
    bool interactable = true;

    bool Covers(Vec2 worldPoint) const {
        return clip.Contains(worldPoint) && !toWorld.IsFlat() && rect.Contains(toWorld.Unapply(worldPoint));
    }
    /// The part of it that is in view, in world space.
    Rect VisibleBounds() const { return toWorld.Bounds(rect).Intersection(clip); }
};

}  // namespace Engine
