#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class Face { Condensed, Body };

/// A typeface with its finish. Lengths are in ems, so one font serves every size.
struct Font {
    Face face = Face::Condensed;
    /// The letters shade from `top` to `bottom`.
    Color top = White, bottom = White;
    float outline = 0;
    Color outlineColor = Black;
    /// How far below the letters their shadow lies.
    float shadow = 0;
    Color shadowColor = Black.WithAlpha(0.55f);
    /// Extra room after each letter.
    float tracking = 0;

    bool operator==(const Font&) const = default;
};

}  // namespace Engine
