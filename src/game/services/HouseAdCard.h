#pragma once

#include "game/Prelude.h"

namespace Game {

/// What the house advertisement shows: the time left, and once it is over, what the player earned.
class HouseAdCard : public Component {
public:
    Ref<Text> Countdown;
    Ref<Object> CloseButton;

    void Show(bool rewarded, float secondsLeft);

private:
    int shown = -1;
};

}  // namespace Game
