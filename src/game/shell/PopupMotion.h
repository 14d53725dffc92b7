#pragma once

#include "game/Prelude.h"

namespace Game {

/// How every popup comes and goes: the scene dims, and a panel drops in from above.
class PopupMotion : public Component {
public:
    Ref<Image> Bg;
    Ref<CanvasGroup> Container;

    bool IsOpen() const { return open; }
    /// Each does nothing if the popup is in that state already.
    void Open();
    /// The panel takes no presses from now on. `closed` runs once it is out of sight.
    void Close(std::function<void()> closed = {});

private:
    Routine Opening();
    Routine Closing(std::function<void()> closed);

    bool open = false;
};

}  // namespace Game
