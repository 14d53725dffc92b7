#pragma once

#include "game/shell/effects/ShineAnim.h"

namespace Game {

/// The blinking bulbs of the lucky wheels and the free-chips button.
class WheelLights : public ShineAnim {};

}  // namespace Game
