#pragma once

#include "game/state/SaveSystem.h"
#include "platform/Device.h"

namespace Game {

/// One short buzz, if the player has vibration on.
inline void Vibrate() {
    if (SaveSystem::Instance->Vibration) Services().device.Vibrate(std::chrono::milliseconds(100));
}

}  // namespace Game
