#pragma once

#include "scenes/kit/Kit.h"

namespace Game {
class GameRulesManager;
}

namespace Scenes {

/// The house rules screen under `parent`, and its manager on `manager`.
GameRulesManager& AddRulesScreen(Object& parent, Object& manager);

}  // namespace Scenes
