#pragma once

#include "game/Prelude.h"

namespace Game {

/// A debug button left in a scene: it removes itself before it is ever seen.
class DebugButton : public Component {
public:
    void OnStart() override { Owner().Destroy(); }
};

}  // namespace Game
