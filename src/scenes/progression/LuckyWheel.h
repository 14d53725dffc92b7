#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The screen of the three lucky wheels under `parent`, in the lobby or at the table, where it also adds the
/// reminder of the wheel that is free. Returns the component that opens it.
LuckyWheelManager& AddLuckyWheel(Object& manager, Object& parent);
/// The label under the lobby's wheel button counts down to the next free wheel.
void ShowWheelCountdownOn(LuckyWheelManager& wheels, Button& button);

}  // namespace Scenes
