#pragma once

#include <filesystem>
#include <memory>

#include "platform/Graphics.h"

namespace Platform {

/// A white glyph. `left` and `top` lead from the pen on the baseline to its upper left corner, y up.
struct GlyphPicture {
    Picture picture;
    int left = 0, top = 0;
};

/// One font file. Lengths are in ems unless they say pixels.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual bool Has(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t first, char32_t second) const = 0;
    /// The glyph, grown by `outlinePixels` on every side.
    virtual GlyphPicture Render(char32_t character, int sizePixels, float outlinePixels) const = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;

    /// Null if the file is not a font.
    virtual std::unique_ptr<Typeface> Open(const std::filesystem::path& file) = 0;
};

}  // namespace Platform
