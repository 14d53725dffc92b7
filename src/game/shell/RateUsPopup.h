#pragma once

#include "game/Prelude.h"

namespace Game {

/// Asks the player to rate the game in the store, or to be asked later. Its object carries a PopupMotion.
class RateUsPopup : public Component {
public:
    Ref<Button> LaterButton, RateUsButton;

    /// Binds the buttons and opens it.
    void RateUsShow();
    /// Remembers that the player rated, opens the store page, and closes as Later does.
    void RateUsBtn();
    /// Closes it; the next prompt is an hour away from then.
    void LaterBtn();

private:
    bool closing = false;
};

}  // namespace Game
