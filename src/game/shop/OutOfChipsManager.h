#pragma once

#include "game/Prelude.h"

namespace Game {

/// The offer for a player who has run out of chips while the golden pack cools down.
class OutOfChipsManager : public Component {
public:
    void SpawnOutOfChip();
};

}  // namespace Game
