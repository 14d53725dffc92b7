#pragma once

#include "engine/App.h"

namespace Scenes {

inline constexpr const char* FirstScene = "Splash";

/// Reads the data files, creates the persistent objects (which loads the save) and registers the scenes.
/// Throws Platform::StartupError if a data file is missing or malformed.
void Boot(Engine::App& app);

}  // namespace Scenes
