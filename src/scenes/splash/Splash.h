#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The start-up: the game's emblem and a bar that fills as the services start.
void BuildSplash(Object& root);

}  // namespace Scenes
