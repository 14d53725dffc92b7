#pragma once

#include "engine/App.h"

namespace Scenes {

inline constexpr const char* DemoScene = "Demo";

/// The service layer's own demo in the game's place: creates the service facade and registers the demo scene,
/// and nothing of the game.
void BootDemo(Engine::App& app);

}  // namespace Scenes
