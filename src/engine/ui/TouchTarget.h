#pragma once

#include "engine/core/Object.h"

namespace Engine {

/// Makes its object's rectangle take touches, and keeps them from whatever lies beneath.
/// On its own it is a plain blocker, for panels and backdrops.
class TouchTarget : public Component {
public:
    /// A target whose groups or own graphic have faded out lets touches through, unless this is set.
    bool CatchesWhenClear = false;

    /// Whether pressing it does something now.
    virtual bool IsControl() const { return false; }
    virtual void OnPressed(bool /*down*/) {}
    /// The finger went down and came up on it without dragging a list.
    virtual void OnTap(Vec2 /*worldPoint*/) {}

    TouchTarget* AsTouchTarget() override { return this; }
};

}  // namespace Engine
