#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Placement.h"

namespace Engine {

/// Decides whether touches reach anything under its object, whatever a receiver further up says.
class TouchReceiver : public Component {
public:
    bool Open = true;

    void Affect(Placement& placement) const override { placement.receivesTouches = Open; }
};

}  // namespace Engine
