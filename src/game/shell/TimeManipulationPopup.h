#pragma once

#include "game/Prelude.h"
#include "game/shell/ConnectionPopup.h"

namespace Game {

/// Tells the player that the device's clock is wrong. Once open it stays until its scene ends.
class TimeManipulationPopup : public Component {
public:
    Ref<Image> Bg;
    Ref<CanvasGroup> Container;
    bool Opened = false;
    /// Optional: the no-connection overlay of the same scene. While both are up, the two panels share the screen,
    /// this one above and the other below, over the overlay's one cover.
    Ref<ConnectionPopup> Connection;
    /// What moves up to make room: it holds `Container`.
    Ref<Object> Place;

    void Open();
    void OnUpdate() override;

private:
    bool sharing = false;
    float coverAlpha = 1;
};

}  // namespace Game
