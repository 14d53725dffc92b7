#pragma once

namespace Zelmor::Sdk {

/// A first cut.
class GameNotification {};

}  // namespace Zelmor::Sdk
