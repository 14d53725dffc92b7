#pragma once

#include "game/shell/effects/ShineSweep.h"

namespace Game {

/// A sweep of light with no other motion.
class RotationShineAnim : public ShineSweep {};

}  // namespace Game
