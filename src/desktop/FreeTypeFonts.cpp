/*
 * Opens a font file twice, with FreeType to find and draw glyphs and with HarfBuzz to measure
 * them. Advances and kernings come back in ems, so they hold for every size, while pictures are
 * rendered for one pixel size. A face that failed to open must not be used, so Open returns null
 * in its place.
 */
#include "desktop/FreeTypeFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <map>

namespace Desktop {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

class FreeTypeFace : public Platform::Typeface {
public:
    explicit FreeTypeFace(const std::filesystem::path& file) {
        // An early return leaves `shaper` null, which is how IsOpen tells failure.
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) return;
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        // Face 0 here as in FT_New_Face: glyph indices found by FreeType are handed to HarfBuzz,
        // so both must read the same face.
        hb_face_t* shapingFace = hb_face_create(blob, 0);
        shaper = hb_font_create(shapingFace);
        // The font keeps its own reference to the face, and the face to the blob, so ours can go.
        hb_face_destroy(shapingFace);
        hb_blob_destroy(blob);
    }

    ~FreeTypeFace() override {
        hb_font_destroy(shaper);
        // Frees `face` too, as the library owns the faces opened from it.
        FT_Done_FreeType(library);
    }

    bool IsOpen() const { return shaper; }

    bool Has(char32_t character) const override { return Index(character) != 0; }

    float Advance(char32_t character) const override {
        return Ems(hb_font_get_glyph_h_advance(shaper, Index(character)));
    }

    float Kerning(char32_t first, char32_t second) const override {
        // A new entry starts at 0, which stays the answer unless shaping yields two glyphs. With
        // 1000 units to the em, a first glyph advancing 550 in the pair and 600 alone gives 0.55 -
        // 0.6 = -0.05.
        const auto [entry, isNew] = kernings.try_emplace({first, second});
        if (!isNew) return entry->second;

        const uint32_t pair[] = {first, second};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // A pair that the shaper joins into one glyph is drawn as two all the same, unkerned.
        if (count == 2) entry->second = Ems(positions[0].x_advance) - Advance(first);
        hb_buffer_destroy(buffer);
        return entry->second;
    }

    Platform::GlyphPicture Render(char32_t character, int sizePixels, float outlinePixels) const override {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, sizePixels) != 0 ||
            FT_Load_Glyph(face, Index(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return {};
        }
        if (FT_Stroker stroker; outlinePixels > 0 && FT_Stroker_New(library, &stroker) == 0) {
            // The radius is in 64ths: an outline of 1.5 pixels is passed as 96.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlinePixels * Subpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph with its outer border, which renders as a filled shape grown by
            // the radius, not as a hollow ring.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        Platform::GlyphPicture rendered;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            rendered = PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        // Stroking and rendering free the glyph they replace, so one release here suffices, even
        // if rendering failed.
        FT_Done_Glyph(glyph);
        return rendered;
    }

private:
    FT_UInt Index(char32_t character) const { return FT_Get_Char_Index(face, character); }
    // HarfBuzz's default scale is the units per em, so its positions are font units.
    float Ems(hb_position_t fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    static Platform::GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
        Platform::Picture picture{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), {}};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Rows are `pitch` bytes apart, which may differ from the width.
                const uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
                picture.pixels.push_back({cover, cover, cover, cover});
            }
        }
        return {std::move(picture), glyph.left, glyph.top};
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    mutable std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace

std::unique_ptr<Platform::Typeface> FreeTypeFonts::Open(const std::filesystem::path& file) {
    auto face = std::make_unique<FreeTypeFace>(file);
    return face->IsOpen() ? std::move(face) : nullptr;
}

}  // namespace Desktop
