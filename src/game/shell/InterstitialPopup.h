#pragma once

#include "game/Prelude.h"

namespace Game {

/// The chip bonus after an interstitial advertisement. Its object carries a PopupMotion.
class InterstitialPopup : public Component {
public:
    Ref<Button> ClaimBtn;
    /// The dimmer, which claims too.
    Ref<Button> Background;
    /// The flying chip's parent.
    Ref<Object> ParentObject;
    /// The first one flies.
    std::vector<Template> ListOfChipsForAnim;
    /// The scene's manager object.
    Ref<Object> Profile;

    /// Opens it. The claim button, the dimmer and the back key each claim the bonus.
    void SetUp();

private:
    /// However many ways it is asked for at once, the bonus is granted once.
    void Claim();
    Routine FlyChipToBalance(Vec2 from);
    /// Where the player's balance is shown; null at a table where the player has no seat.
    Object* Balance() const;
    void RefreshBalance() const;

    bool claimed = false;
};

}  // namespace Game
