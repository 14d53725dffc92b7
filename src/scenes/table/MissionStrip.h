#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The mission strip at the table's left edge, the banners of a finished mission and of a new property, and the
/// icons that a claim flies to the seat. Fills the fields of the Missions on `manager`.
void AddMissionStrip(Object& parent, Object& manager);

}  // namespace Scenes
