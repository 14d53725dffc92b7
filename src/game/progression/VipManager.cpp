#include "game/progression/VipManager.h"

namespace Game {

void VipManager::OpenVIPButton() {}

void VipManager::BackVIPBtn() {}

void VipManager::SetVipScreen(bool /*OnOpenVip*/) {}

}  // namespace Game
