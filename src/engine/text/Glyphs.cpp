#include "engine/text/Glyphs.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/StartupError.h"

namespace Engine {
namespace {

constexpr int PageSize = 1024;
constexpr int LargestGlyph = 400;
/// Clear pixels around a glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int Margin = 1;
/// Threads that render a frame's glyphs side by side, each given this many at least.
constexpr size_t MostRenderers = 4, GlyphsARendererAtLeast = 8;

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

Glyphs::Glyphs(Platform::Graphics& device, Platform::Fonts& typefaces, const std::filesystem::path& folder)
    : graphics(device),
      fonts(typefaces),
      files{folder / "RobotoCondensed-Bold.ttf", folder / "Roboto-Medium.ttf", folder / "DejaVuSans-Bold.ttf",
            folder / "wqy-microhei.ttc"},
      faces{Open(fonts, files[0]), Open(fonts, files[1])},
      fallbacks{Open(fonts, files[2]), Open(fonts, files[3])} {}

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
    if (gathering) {
        if (std::ranges::find(wanted, key) == wanted.end()) wanted.push_back(key);
        return blank;
    }
    return packed[key] = Pack(Render(typeface, key), size);
}

Platform::GlyphPicture Glyphs::Render(const Platform::Typeface& typeface, const Key& key) const {
    const auto& [face, character, size, outline] = key;
    return typeface.Render(character, size, outline * static_cast<float>(size));
}

const Platform::Typeface& Glyphs::RendererOf(const Platform::Typeface& typeface, size_t thread) {
    if (thread == 0) return typeface;
    const std::array<const Platform::Typeface*, 4> own{faces[0].get(), faces[1].get(), fallbacks[0].get(),
                                                       fallbacks[1].get()};
    const size_t index = static_cast<size_t>(std::ranges::find(own, &typeface) - own.begin());
    std::unique_ptr<Platform::Typeface>& copy = copies[thread - 1][index];
    if (!copy) copy = fonts.Open(files[index]);
    // Should the file no longer open, the renderers take turns with the one itself.
    return copy ? *copy : typeface;
}

bool Glyphs::MakeGathered() {
    gathering = false;
    if (wanted.empty()) return false;
    // A screen's first frame can ask for hundreds of glyphs. Each renderer has typefaces of its own, as one is not
    // to be used by two threads at once; they are packed here afterwards, in the order asked for.
    const size_t renderers = std::clamp<size_t>(std::min<size_t>(MostRenderers, std::thread::hardware_concurrency()), 1,
                                                (wanted.size() + GlyphsARendererAtLeast - 1) / GlyphsARendererAtLeast);
    if (copies.size() < renderers - 1) copies.resize(renderers - 1);
    std::vector<Platform::GlyphPicture> rendered(wanted.size());
    std::atomic<size_t> next = 0;
    std::mutex sharing;
    const auto render = [&](size_t thread) {
        for (size_t index; (index = next++) < wanted.size();) {
            const Platform::Typeface& typeface = *std::get<0>(wanted[index]);
            const Platform::Typeface& renderer = RendererOf(typeface, thread);
            if (&renderer == &typeface) {
                const std::scoped_lock held(sharing);
                rendered[index] = Render(renderer, wanted[index]);
            } else {
                rendered[index] = Render(renderer, wanted[index]);
            }
        }
    };
    {
        std::vector<std::jthread> others;
        for (size_t thread = 1; thread < renderers; ++thread) others.emplace_back(render, thread);
        render(0);
    }
    for (size_t index = 0; index < wanted.size(); ++index) {
        packed[wanted[index]] = Pack(rendered[index], std::get<2>(wanted[index]));
    }
    wanted.clear();
    return true;
}

Glyphs::Glyph Glyphs::Pack(const Platform::GlyphPicture& rendered, int sizePixels) {
    const int width = rendered.picture.width + 2 * Margin, height = rendered.picture.height + 2 * Margin;
    if (rendered.picture.pixels.empty() || width > PageSize || height > PageSize) return {};
    if (penX + width > PageSize) {
        penX = 0;
        penY += std::exchange(rowHeight, 0);
    }
    if (pages.empty() || penY + height > PageSize) {
        pages.push_back(graphics.CreateTexture({PageSize, PageSize, {}}));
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
