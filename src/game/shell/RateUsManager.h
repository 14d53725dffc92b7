#pragma once

#include "game/Prelude.h"

namespace Game {

/// Asked after every round whether to beg for a rating. There is no prompt yet.
class RateUsManager : public Component {
public:
    void ShowPopup() {}
};

}  // namespace Game
