#pragma once

#include "scenes/kit/Kit.h"

namespace Game {
class SettingsManager;
}

namespace Scenes {

/// The settings screen under `parent`, in the lobby or at the table, and its manager on `manager`. Open it with
/// the manager's OpenSettingsButton.
SettingsManager& AddSettings(Object& manager, Object& parent);

}  // namespace Scenes
