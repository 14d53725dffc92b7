#pragma once

#include "game/Prelude.h"

namespace Game {

/// Tells the player that the device's clock is wrong. Once open it stays until its scene ends.
class TimeManipulationPopup : public Component {
public:
    Ref<Image> Bg;
    Ref<CanvasGroup> Container;
    bool Opened = false;

    void Open();
};

}  // namespace Game
