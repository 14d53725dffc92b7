/*
 * Starts the back stack for its scene and runs the top entry when the back key is pressed, or asks
 * about quitting when the stack is empty.
 */
#include "game/shell/BackBtnHandler.h"

#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupController.h"
#include "game/table/SwitchToMenu.h"

namespace Game {

void BackBtnHandler::OnCreate() {
    SwitchToMenu* table = Get<SwitchToMenu>();
    BackBtnScreenManager::CheckIfNewScene(table ? std::optional(BackAction(table, &SwitchToMenu::OpenPauseMenu))
                                                : std::nullopt);
}

void BackBtnHandler::OnUpdate() {
    if (!App::Current().Input.BackPressed() || BackBtnScreenManager::Held) return;
    PopupController* popups = Get<PopupController>();
    if (!popups) return;

    auto& actions = BackBtnScreenManager::Actions;
    // Entries whose component is gone are dropped first, since running one would call through a
    // dead reference.
    std::erase_if(actions, [](const BackAction& action) { return !action.IsAlive(); });
    if (actions.empty()) return popups->ShowExitConfirmationWindow();
    // A copy, because the removal below would invalidate a reference into the vector.
    const BackAction top = actions.back();
    BackBtnScreenManager::RemoveAction(top);
    top();
}

}  // namespace Game
