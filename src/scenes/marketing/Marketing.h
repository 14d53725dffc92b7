#pragma once

#include "platform/FilePicker.h"
#include "scenes/kit/Kit.h"

namespace Scenes {

/// Adds the marketing panel, which outlives every scene, over the game. Call after Boot.
void AddMarketingTools(App& app, Platform::FilePicker& picker);
/// Whether the panel was added.
bool HasMarketingTools();
/// The table's part of the panel: its list of the table's buttons, and the plainer buttons that may replace them.
/// Build it after the rest of the table.
void AddMarketingComponents(Object& parent, Object& manager);

}  // namespace Scenes
