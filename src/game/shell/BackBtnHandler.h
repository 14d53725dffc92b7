#pragma once

#include "game/Prelude.h"

namespace Game {

/// Reads the back key, on a scene's manager object. In a scene without popups, such as the splash, the key does
/// nothing.
class BackBtnHandler : public Component {
public:
    /// Before anything in the scene starts, and so before any screen can register.
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Game
