#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/text/Font.h"
#include "platform/Fonts.h"

namespace Engine {

/// The game's typefaces, and an atlas of the glyphs that have been drawn with them.
class Glyphs {
public:
    struct Glyph {
        /// Zero for a blank such as the space.
        Platform::TextureId texture = 0;
        /// In ems from the pen on the baseline.
        Rect rect;
        Rect uv;
    };

    Glyphs(Platform::Graphics& graphics, Platform::Fonts& fonts, const std::filesystem::path& folder);
    ~Glyphs();

    /// The face itself, or else the first fallback that has the character: symbols, then Chinese, Japanese and
    /// Korean, which a player may type in a name.
    const Platform::Typeface& TypefaceFor(Face face, char32_t character) const;
    /// The glyph for a size on screen, grown by `outline` ems.
    const Glyph& Get(const Platform::Typeface& typeface, char32_t character, float sizePixels, float outline);
    /// While set, a glyph that is not made yet is given blank rather than made: the closed screens are painted unseen
    /// to make their pictures ahead of need, and their glyphs, which take room for good, are left until they show.
    bool OnlyMade = false;
    void ReleaseTextures();

private:
    Glyph Pack(const Platform::GlyphPicture& rendered, int sizePixels);

    Platform::Graphics& graphics;
    std::array<std::unique_ptr<Platform::Typeface>, 2> faces;
    std::array<std::unique_ptr<Platform::Typeface>, 2> fallbacks;

    using Key = std::tuple<const Platform::Typeface*, char32_t, int, float>;
    std::map<Key, Glyph> packed;
    /// Filled row by row; only the last has room.
    std::vector<Platform::TextureId> pages;
    int penX = 0, penY = 0, rowHeight = 0;
};

}  // namespace Engine
