#include "game/progression/LuckyWheelManager.h"

namespace Game {

void LuckyWheelManager::Spin() {}

void LuckyWheelManager::OpenFromButton() {}

void LuckyWheelManager::OpenLuckyWheelBtn(std::function<void()> /*callback*/) {}

void LuckyWheelManager::ScrollTo(int /*i*/, bool /*buyAfterScroll*/) {}

void LuckyWheelManager::BackLuckyWheelBtn() {}

}  // namespace Game
