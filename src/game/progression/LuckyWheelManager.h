#pragma once

#include "game/Prelude.h"

namespace Game {

/// The only way into the three lucky wheels: the screen that shows them, and the spin of the centred one.
class LuckyWheelManager : public Component {
public:
    /// Active exactly while the wheel screen is open.
    Ref<Object> LuckyWheelContainer;
    Ref<Button> SpinBtn, BackBtn;

    /// Spins the centred wheel; a spin that runs already keeps it.
    void Spin();
    /// Opens the screen at the first wheel that is free, or at the gold wheel.
    void OpenFromButton();
    /// Opens the screen at the bronze wheel, and runs `callback` once the screen is in.
    void OpenLuckyWheelBtn(std::function<void()> callback);
    /// Brings the silver (1) or gold (2) wheel to the centre, and then presses the spin button if asked.
    void ScrollTo(int i, bool buyAfterScroll);
    void BackLuckyWheelBtn();
};

}  // namespace Game
