#pragma once

#include "engine/text/Font.h"

namespace Engine {

struct TextStyle {
    Font font;
    float size = 32;
    /// When set, the text shrinks towards this size until it fits.
    float minSize = 0;
    /// Where the text sits in its rectangle, as one of the Anchor points.
    Vec2 align{0.5f, 0.5f};
    bool wraps = false;
    /// A line that is still too long ends in an ellipsis.
    bool truncates = false;
    /// Extra room between lines, in hundredths of the size.
    float lineSpacing = 0;
    /// When set, the text is lettered along the bottom of a circle of this radius.
    float arcRadius = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
