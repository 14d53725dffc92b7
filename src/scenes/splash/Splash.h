#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The start-up: the game's emblem and a bar that fills as the services start.
void BuildSplash(Object& root);

/// Covers the screen while the device is offline. Its first child is the backdrop, its second the message.
void ConnectionOverlayTemplate(Object& overlay);

}  // namespace Scenes
