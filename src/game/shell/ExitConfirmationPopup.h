#pragma once

#include "game/Prelude.h"

namespace Game {

/// Asks whether to quit the game. Its object carries a PopupMotion.
class ExitConfirmationPopup : public Component {
public:
    void Open();
    void YesBtn();
    void NoBtn() { Close(); }

private:
    void Close();
};

}  // namespace Game
