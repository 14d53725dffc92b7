#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Placement.h"

namespace Engine {

/// Keeps everything under its object inside that object's upright rectangle.
class ClipRect : public Component {
public:
    void Affect(Placement& placement) const override { placement.clip = placement.VisibleBounds(); }
};

}  // namespace Engine
