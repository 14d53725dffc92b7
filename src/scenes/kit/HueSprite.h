#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes::Kit {

/// The name of the kit's `shape` in that colour, such as "kit/button_green".
inline std::string HueSprite(std::string_view shape, Hue hue) {
    constexpr std::array names{"green", "gold", "red", "blue", "purple", "grey", "navy"};
    return fmt::format("kit/{}_{}", shape, names[static_cast<size_t>(hue)]);
}

}  // namespace Scenes::Kit
