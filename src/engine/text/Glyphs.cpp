#include "engine/text/Glyphs.h"

#include <utility>

#include "platform/StartupError.h"

namespace Engine {
namespace {

constexpr int PageSize = 1024;
constexpr int LargestGlyph = 400;
/// Clear pixels around a glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int Margin = 1;

std::unique_ptr<Platform::Typeface> Open(Platform::Fonts& fonts, const std::filesystem::path& file) {
    auto typeface = fonts.Open(file);
    if (!typeface) throw Platform::StartupError(file.string() + ": the file is missing or is not a font");
    return typeface;
}

/// Small text is rendered at up to twice its size: filtered down, it stays even at any position and angle.
int RenderedSize(float sizePixels) {
    return std::clamp(static_cast<int>(std::max(sizePixels, std::min(2 * sizePixels, 72.f))), 4, LargestGlyph);
}

}  // namespace

Glyphs::Glyphs(Platform::Graphics& device, Platform::Fonts& fonts, const std::filesystem::path& folder)
    : graphics(device),
      faces{Open(fonts, folder / "RobotoCondensed-Bold.ttf"), Open(fonts, folder / "Roboto-Medium.ttf")},
      fallbacks{Open(fonts, folder / "DejaVuSans-Bold.ttf"), Open(fonts, folder / "wqy-microhei.ttc")} {}

Glyphs::~Glyphs() {
    ReleaseTextures();
}

const Platform::Typeface& Glyphs::TypefaceFor(Face face, char32_t character) const {
    const Platform::Typeface& wanted = *faces[static_cast<size_t>(face)];
    if (wanted.Has(character)) return wanted;
    for (const auto& fallback : fallbacks) {
        if (fallback->Has(character)) return *fallback;
    }
    // Its box shows, and the label knows that it lacks a glyph.
    return *fallbacks.front();
}

const Glyphs::Glyph& Glyphs::Get(const Platform::Typeface& typeface, char32_t character, float sizePixels,
                                 float outline) {
    const int size = RenderedSize(sizePixels);
    const Key key{&typeface, character, size, outline};
    if (const auto found = packed.find(key); found != packed.end()) return found->second;
    static const Glyph blank;
    if (OnlyMade) return blank;
    return packed[key] = Pack(typeface.Render(character, size, outline * static_cast<float>(size)), size);
}

Glyphs::Glyph Glyphs::Pack(const Platform::GlyphPicture& rendered, int sizePixels) {
    const int width = rendered.picture.width + 2 * Margin, height = rendered.picture.height + 2 * Margin;
    if (rendered.picture.pixels.empty() || width > PageSize || height > PageSize) return {};
    if (penX + width > PageSize) {
        penX = 0;
        penY += std::exchange(rowHeight, 0);
    }
    if (pages.empty() || penY + height > PageSize) {
        pages.push_back(
            graphics.CreateTexture({PageSize, PageSize, std::vector<Platform::Pixel>(PageSize * PageSize)}));
        penX = penY = rowHeight = 0;
    }
    graphics.UpdateTexture(pages.back(), penX + Margin, penY + Margin, rendered.picture);

    const auto point = [](int x, int y, int per) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(per);
    };
    const int left = rendered.left - Margin, top = rendered.top + Margin;
    const Glyph glyph{pages.back(),
                      {point(left, top - height, sizePixels), point(left + width, top, sizePixels)},
                      {point(penX, penY + height, PageSize), point(penX + width, penY, PageSize)}};
    penX += width;
    rowHeight = std::max(rowHeight, height);
    return glyph;
}

void Glyphs::ReleaseTextures() {
    for (const Platform::TextureId page : std::exchange(pages, {})) graphics.DestroyTexture(page);
    packed.clear();
}

}  // namespace Engine
