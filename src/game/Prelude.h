#pragma once

#include "engine/App.h"
#include "platform/Log.h"

namespace Engine {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class ScrollView;
class Text;
}  // namespace Engine

/// The game's behaviour. It is written in the engine's terms throughout.
namespace Game {
using namespace Engine;
namespace Log = Platform::Log;
}  // namespace Game
