#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The tutorial's dark layer, highlight, arrow and dialog, and the Tutorial on `manager` that drives them. Built
/// last under `parent`, so that it lies over the scene's screens and under the popups that open later.
void AddTutorialOverlay(Object& manager, Object& parent);

}  // namespace Scenes
