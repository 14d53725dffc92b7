#pragma once

#include "game/Prelude.h"

namespace Game {

/// Goes on an item of a scrolling list: its parent is the content, whose parent is the viewport.
class ScrollrectItem : public Component {
protected:
    /// From the viewport's position, in world units.
    float DistanceFromCentre() const {
        const Object* viewport = Owner().Parent()->Parent();
        return (Owner().WorldPosition() - viewport->WorldPosition()).Length() / WorldUnit;
    }
};

}  // namespace Game
