#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"
#include "engine/ui/TouchTarget.h"
#include "platform/Graphics.h"

namespace Engine {

/// A snapshot of what is on screen at this moment, from back to front. Use it and let it go.
class Stage {
public:
    /// `Preparing` takes in only the closed screens that may open next (`Object::ReadyAhead`), to make their art
    /// ahead of need.
    enum class For { Drawing, Touching, Preparing };

    /// A graphic that can be seen, or a target that takes touches.
    struct Entry {
        Component* component;
        Placement placement;
    };

    explicit Stage(For purpose);

    const std::vector<Entry>& Entries() const { return entries; }
    void Paint(Platform::DrawList& frame) const;
    /// The front-most target at that point, or null.
    const Entry* Hit(Vec2 worldPoint) const;

private:
    /// `hidden`: under a closed screen that is taken in.
    void Collect(const Object& object, const Placement& parent, bool hidden);

    std::vector<Entry> entries;
    bool preparing = false;
};

}  // namespace Engine
