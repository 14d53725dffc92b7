#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The game's own full-screen advertisement.
void HouseAdCardTemplate(Object& card);

}  // namespace Scenes
