#pragma once

#include "game/Prelude.h"

namespace Game {

/// Whether a lobby card that the player cannot afford may offer the access pack.
enum class accessPackCanBeShown { Yes, StarterIsActive, PackCooldown };

/// The moments at which the table and the lobby ask for an offer. There are no offers to open yet.
class SpecialOffersManager : public Component {
public:
    /// With no offers yet, the player is only told that the chips are short.
    accessPackCanBeShown CanShowAccessPack() const { return accessPackCanBeShown::PackCooldown; }
    /// The pack of chips that opens the table at `indexOfTable`.
    void AccessPackOffer(int /*indexOfTable*/) {}
    void StarterPackButton() {}

    /// The player is short of chips.
    void GoldenPackSpawn(float /*delay*/) {}
    /// The player keeps betting over the table's maximum.
    void ToHigherTablePackButton() {}
    /// The player wants a rule that needs the rules pack.
    void GameRulePackButton() {}

    /// The player leaves the table; there is no offer to make first, so `onSkip` never runs.
    bool CanShowLeaveTableOffer() { return false; }
    void LeaveTableOfferPopupSpawn(std::function<void()> /*onSkip*/) {}

    /// The rules-pack offer, which the rules screen closes at the table; empty while the scene has none.
    Ref<Object> GameRulePackPopUp;
};

}  // namespace Game
