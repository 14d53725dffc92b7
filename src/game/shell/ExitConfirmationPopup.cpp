/*
 * Quits on yes and closes on no or the back key. Open and Close must name the same component and
 * method, or the entry would not be found and taken off the back stack.
 */
#include "game/shell/ExitConfirmationPopup.h"

#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"

namespace Game {

void ExitConfirmationPopup::Open() {
    BackBtnScreenManager::OpenScreen({this, &ExitConfirmationPopup::Close});
    Get<PopupMotion>()->Open();
}

void ExitConfirmationPopup::YesBtn() {
    App::Current().Quit();
}

void ExitConfirmationPopup::Close() {
    BackBtnScreenManager::CloseScreen({this, &ExitConfirmationPopup::Close});
    Get<PopupMotion>()->Close([this] { Owner().Destroy(); });
}

}  // namespace Game
