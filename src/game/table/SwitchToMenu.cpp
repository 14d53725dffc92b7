#include "game/table/SwitchToMenu.h"

#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/ScreenMotion.h"

namespace Game {

void SwitchToMenu::OpenPauseMenu() {
    if (!PauseMenu->Open()) return;
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::OpenPauseMenu});
    BackBtnScreenManager::OpenScreen({this, &SwitchToMenu::ClosePauseMenu});
}

void SwitchToMenu::ClosePauseMenu() {
    if (!PauseMenu->Close()) return;
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::ClosePauseMenu});
    BackBtnScreenManager::OpenScreen({this, &SwitchToMenu::OpenPauseMenu});
}

void SwitchToMenu::OpenLeaveTableOffer() {
    Get<PopupController>()->ShowExitConfirmationWindow();
}

}  // namespace Game
