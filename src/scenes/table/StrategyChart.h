#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The hint button at the end of the playing panel, the glows of the action buttons, the chart's button above
/// it, and the chart's screen. After AddPanels.
void AddHintAndStrategyChart(Object& parent, Object& manager);

}  // namespace Scenes
