#pragma once

namespace Zelmor::Sdk {

/// A first cut.
class RemoteConfigObject {};

}  // namespace Zelmor::Sdk
