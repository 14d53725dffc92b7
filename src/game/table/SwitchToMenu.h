#pragma once

#include "game/Prelude.h"

namespace Game {

class PopupMotion;
class ScreenMotion;

/// The table's pause menu and the way back to the lobby. The round goes on behind the menu until the player leaves.
class SwitchToMenu : public Component {
public:
    Ref<ScreenMotion> PauseMenu;
    /// Asks before a hand in play is given up.
    Ref<PopupMotion> LeaveTablePopup;

    /// These two take turns as the back key's action.
    void OpenPauseMenu();
    void ClosePauseMenu();
    /// The menu's leave control: an offer may come first.
    void OpenLeaveTableOffer();
    /// Leaves, asking first if a hand of the player's is in play.
    void SwitchToMenuMethod();
    /// The confirmation's answers.
    void YesBtn();
    void ClosePopup();

private:
    /// A human seat holds cards that leaving would give up.
    bool HandInPlay() const;
    void OpenPopup();
    /// Pays every seat of the player what is already its own. The stakes of undecided hands stay on the table.
    void allChipsWherePlayerDontMakeDealToBalance();
    void Switching();
    void LoadMenu();
    /// While the table waits for the lobby, the back key does nothing.
    void WaitForLobby();

    /// Once set, the table is as good as gone: no menu closes, and nothing is paid again.
    bool leaving = false;
};

}  // namespace Game
