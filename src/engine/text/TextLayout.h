#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"
#include "platform/Fonts.h"

namespace Engine {

/// A rich text broken into lines and placed in a box whose lower left corner is the origin.
struct TextLayout {
    /// Half the height of a capital, in ems: lines and sprites are centred on it.
    static constexpr float Midline = 0.355f;
    /// In ems.
    static constexpr float LineHeight = 1.17f, SpriteHeight = 1.15f;

    struct Placed {
        RichText::Letter letter;
        /// Null for a sprite or a line break.
        const Platform::Typeface* typeface = nullptr;
        /// The pen, on the baseline.
        Vec2 position;
        float advance = 0;
        /// Added before it unless it begins a line.
        float kerning = 0;
    };

    std::vector<Placed> letters;
    Vec2 extent;
    bool overflows = false;
    bool missingGlyph = false;

    static TextLayout Fit(const RichText& text, const TextStyle& style, Vec2 box);
};

}  // namespace Engine
