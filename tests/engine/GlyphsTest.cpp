/*
 * Compares two ways of making glyphs: at once when asked for, or gathered first and then made
 * together. Both sides start from fresh graphics, fonts and Glyphs and get the same requests in
 * the same order. Texture numbers, rectangles, texture coordinates and the pixels of the finished
 * pages must then agree.
 */
#include "engine/text/Glyphs.h"

#include <gmock/gmock.h>

#include "desktop/Folders.h"
#include "desktop/FreeTypeFonts.h"
#include "support/RecordingGraphics.h"

namespace {

using Engine::Glyphs;

TEST(GlyphsTest, GlyphsGatheredAndRenderedSideBySideArePackedAsIfEachWereMadeOnTheSpot) {
    // Latin, symbols and Chinese, from all four typefaces, plain and outlined, small and large.
    const std::u32string text = U"Blackjack pays 3:2! Ölçü ₿ ♠♥♦♣ 你好世界 Дилер";
    // The order of the members matters: glyphs is built from graphics and fonts and goes before
    // them at the end.
    struct Made {
        Testing::RecordingGraphics graphics;
        Desktop::FreeTypeFonts fonts;
        Glyphs glyphs{graphics, fonts, Desktop::Folders::Resources() / "fonts"};
        std::vector<Glyphs::Glyph> each;

        // Starts the list anew each time, so a second round replaces the placeholders of the
        // first. Letters that recur in the text are asked for repeatedly.
        void Ask(const std::u32string& characters) {
            each.clear();
            for (const float size : {14.f, 40.f, 120.f}) {
                for (const float outline : {0.f, 0.08f}) {
                    for (const char32_t character : characters) {
                        const Engine::Face face = outline > 0 ? Engine::Face::Condensed : Engine::Face::Body;
                        each.push_back(glyphs.Get(glyphs.TypefaceFor(face, character), character, size, outline));
                    }
                }
            }
        }
    };
    Made onTheSpot, gathered;
    onTheSpot.Ask(text);
    gathered.glyphs.StartGathering();
    gathered.Ask(text);
    // While gathering, a glyph that has not been made comes back with texture 0.
    EXPECT_TRUE(std::ranges::all_of(gathered.each, [](const Glyphs::Glyph& glyph) { return glyph.texture == 0; }));
    EXPECT_TRUE(gathered.glyphs.MakeGathered());
    // The second call has nothing left to make and says so.
    EXPECT_FALSE(gathered.glyphs.MakeGathered());
    gathered.Ask(text);

    // Sizes have to match before the loop indexes both lists.
    ASSERT_EQ(gathered.each.size(), onTheSpot.each.size());
    for (size_t index = 0; index < onTheSpot.each.size(); ++index) {
        const Glyphs::Glyph &one = onTheSpot.each[index], &other = gathered.each[index];
        EXPECT_EQ(one.texture, other.texture) << index;
        EXPECT_EQ(one.rect.min, other.rect.min) << index;
        EXPECT_EQ(one.rect.max, other.rect.max) << index;
        EXPECT_EQ(one.uv.min, other.uv.min) << index;
        EXPECT_EQ(one.uv.max, other.uv.max) << index;
    }
    ASSERT_EQ(gathered.graphics.made.size(), onTheSpot.graphics.made.size());
    for (const auto& [page, picture] : onTheSpot.graphics.made) {
        EXPECT_TRUE(gathered.graphics.made.at(page).pixels == picture.pixels) << "page " << page;
    }
}

}  // namespace
