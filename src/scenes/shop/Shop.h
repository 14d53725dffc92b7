#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The shop screen with its offer cards, free chips, piggy bank and ad wall, under `parent`, in the lobby or at the
/// table. Returns the component that opens it.
ShopManager& AddShop(Object& manager, Object& parent);

}  // namespace Scenes
