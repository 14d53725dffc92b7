#pragma once

#include "game/Prelude.h"

namespace Game {

class ScreenMotion;

/// The table's pause menu. The round goes on behind it.
class SwitchToMenu : public Component {
public:
    Ref<ScreenMotion> PauseMenu;

    /// These two take turns as the back key's action.
    void OpenPauseMenu();
    void ClosePauseMenu();
    /// With no lobby to go to yet, leaving the table offers to quit the game.
    void OpenLeaveTableOffer();
};

}  // namespace Game
