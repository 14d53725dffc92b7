#pragma once

#include "game/Prelude.h"

namespace Game {

/// The moments at which the table asks for an offer. There are no offers to open yet.
class SpecialOffersManager : public Component {
public:
    /// The player is short of chips.
    void GoldenPackSpawn(float /*delay*/) {}
    /// The player keeps betting over the table's maximum.
    void ToHigherTablePackButton() {}
    /// The player wants a rule that needs the rules pack.
    void GameRulePackButton() {}

    /// The player leaves the table; there is no offer to make first, so `onSkip` never runs.
    bool CanShowLeaveTableOffer() { return false; }
    void LeaveTableOfferPopupSpawn(std::function<void()> /*onSkip*/) {}
};

}  // namespace Game
