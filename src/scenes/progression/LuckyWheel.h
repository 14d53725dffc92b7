#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The screen of the three lucky wheels under `parent`, in the lobby or at the table, where it also adds the
/// reminder of the wheel that is free. Returns the component that opens it.
LuckyWheelManager& AddLuckyWheel(Object& manager, Object& parent);

}  // namespace Scenes
