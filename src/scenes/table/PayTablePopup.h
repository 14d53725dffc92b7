#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The pay table under `parent` and the button at the table's edge that opens it. The popups and the rules screen
/// of `manager` must be there already.
void AddPayTable(Object& parent, Object& manager);

}  // namespace Scenes
