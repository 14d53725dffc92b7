#pragma once

#include "game/Prelude.h"

namespace Game {

/// Marks the object that the marketing panel was made on.
class MarketingBuildSpawn : public Component {};

}  // namespace Game
