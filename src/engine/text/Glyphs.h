#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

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
    /// From now on, a glyph that is not made yet is noted and given blank, rather than made on the spot.
    void StartGathering() { gathering = true; }
    /// Makes the glyphs noted since StartGathering, rendering them side by side, and stops gathering. Says whether
    /// there were any.
    bool MakeGathered();
    void ReleaseTextures();

private:
    using Key = std::tuple<const Platform::Typeface*, char32_t, int, float>;

    Glyph Pack(const Platform::GlyphPicture& rendered, int sizePixels);
    Platform::GlyphPicture Render(const Platform::Typeface& typeface, const Key& key) const;
    /// The typeface of the same file that the renderer `thread` draws with: the one itself on this thread, and a
    /// copy of its own on any other, which it opens the first time it needs it.
    const Platform::Typeface& RendererOf(const Platform::Typeface& typeface, size_t thread);

    Platform::Graphics& graphics;
    Platform::Fonts& fonts;
    std::array<std::filesystem::path, 4> files;
    std::array<std::unique_ptr<Platform::Typeface>, 2> faces;
    std::array<std::unique_ptr<Platform::Typeface>, 2> fallbacks;
    /// Of each renderer but this thread's, in the order of `files`.
    std::vector<std::array<std::unique_ptr<Platform::Typeface>, 4>> copies;

    std::map<Key, Glyph> packed;
    bool gathering = false;
    /// In the order asked for, which is the order in which they are packed.
    std::vector<Key> wanted;
    /// Filled row by row; only the last has room.
    std::vector<Platform::TextureId> pages;
    int penX = 0, penY = 0, rowHeight = 0;
};

}  // namespace Engine
