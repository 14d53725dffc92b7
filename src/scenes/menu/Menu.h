#pragma once

#include "game/table/TableData.h"
#include "scenes/kit/Kit.h"

namespace Scenes {

/// The lobby: the profile header, the six tables and the way to every screen.
void BuildMenu(Object& root);

}  // namespace Scenes
