#pragma once

#include "game/Prelude.h"

namespace Game {

class Player;

/// What has just happened at the table, for the active mission to count.
struct MissionCounts {
    int64_t handsCount = 0, bet = 0, win = 0, blackjack = 0, playThreehandAtOnce = 0;
    int64_t split = 0, surrender = 0, doubleDown = 0, buyEstate = 0;
};

/// The table reports to it; there are no missions to advance yet.
class Missions : public Component {
public:
    /// The human's own seat.
    Ref<Player> RealPlayer;

    void MissionCounterPlusOne(const MissionCounts&) {}
};

}  // namespace Game
