#pragma once

#include "engine/core/Component.h"

namespace Zelmor::Sdk {

/// Where a console of the service layer's log would hang. There is none on this desktop.
class DebugConsole : public Engine::Component {};

}  // namespace Zelmor::Sdk
