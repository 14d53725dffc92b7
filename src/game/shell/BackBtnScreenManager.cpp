/*
 * Removes entries from the back stack and resets it for a new scene. The stack is static, so
 * without the reset the former scene's entries would remain.
 */
#include "game/shell/BackBtnScreenManager.h"

namespace Game {

void BackBtnScreenManager::RemoveAction(const BackAction& ActionToRemove) {
    const auto found = std::ranges::find(Actions, ActionToRemove);
    if (found != Actions.end()) Actions.erase(found);
}

void BackBtnScreenManager::CheckIfNewScene(const std::optional<BackAction>& CloseAction) {
    Actions.clear();
    Held = false;
    if (CloseAction) OpenScreen(*CloseAction);
}

}  // namespace Game
