#pragma once

#include "game/state/GameEconomy.h"

namespace Game {

/// The six house rules as a round plays them. The table takes them from the save when a round opens, so that a
/// change made on the rules screen meanwhile waits for the next round.
struct HouseRules {
    bool SixToFive = false;
    bool DealerStandsOnSoft17 = false;
    bool Surrender = false;
    bool DoubleAfterSplit = false;
    int NumberOfDecks = GameEconomy::DefaultNumberOfDecks;
    int ReshuffleAfter = GameEconomy::DefaultReshuffleAfter;

    /// As they stand in the save now.
    static HouseRules Saved();

    float BlackjackPayout() const {
        return SixToFive ? GameEconomy::BlackjackPayout6to5 : GameEconomy::BlackjackPayout3to2;
    }
    bool operator==(const HouseRules&) const = default;
};

}  // namespace Game
