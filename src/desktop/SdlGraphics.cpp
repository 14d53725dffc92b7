#include "desktop/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include "platform/Log.h"
#include "platform/StartupError.h"

namespace Desktop {
namespace {

using Platform::Pixel;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int Pitch(int width) {
    return width * static_cast<int>(sizeof(Pixel));
}

void Premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

/// Decoded pictures are megabytes each and live only until they are textures. Given mappings of their own, each
/// goes back to the system when it is freed, rather than leaving the heap fragmented and the process ever larger.
void KeepLargeBlocksApart() {
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

}  // namespace

SdlGraphics::SdlGraphics() {
    KeepLargeBlocksApart();
}

SdlGraphics::SdlGraphics(SdlWindow& window) {
    KeepLargeBlocksApart();
    Attach(window);
}

SdlGraphics::~SdlGraphics() {
    if (renderer) SDL_DestroyRenderer(renderer);
}

void SdlGraphics::Attach(SdlWindow& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = SDL_CreateRenderer(window.Handle(), -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw Platform::StartupError(std::string("Cannot draw in the window: ") + SDL_GetError());
    // SDL's own software renderer, its last resort, knows only plain blending: soft edges come out darker.
    if (SDL_SetRenderDrawBlendMode(renderer, Premultiplied()) != 0) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
}

SDL_Renderer* SdlGraphics::Renderer() {
    if (!renderer) {
        offscreen = std::make_unique<SdlWindow>(SdlWindow::Kind::Offscreen, SdlWindow::Size{1280, 720});
        Attach(*offscreen);
    }
    return renderer;
}

std::optional<Platform::Picture> SdlGraphics::ReadPicture(const std::filesystem::path& file) {
    // The decoders are readied once, before any two threads could race to do it.
    static const bool ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    static_cast<void>(ready);
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != PixelFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    }
    if (!surface) return {};

    Platform::Picture picture{surface->w, surface->h, {}};
    picture.pixels.reserve(static_cast<size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
        picture.pixels.insert(picture.pixels.end(), row, row + surface->w);
    }
    for (Pixel& pixel : picture.pixels) Premultiply(pixel);
    return picture;
}

Platform::TextureId SdlGraphics::CreateTexture(const Platform::Picture& picture) {
    SDL_Texture* texture =
        SDL_CreateTexture(Renderer(), PixelFormat, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) {
        Platform::Log::Error("Cannot make a texture of {} by {}: {}", picture.width, picture.height, SDL_GetError());
        return 0;
    }
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_SetTextureBlendMode(texture, blend);
    textures[++lastTexture] = texture;
    UpdateTexture(lastTexture, 0, 0, picture);
    return lastTexture;
}

void SdlGraphics::UpdateTexture(Platform::TextureId texture, int x, int y, const Platform::Picture& part) {
    const SDL_Rect area{x, y, part.width, part.height};
    if (textures.contains(texture)) SDL_UpdateTexture(textures[texture], &area, part.pixels.data(), Pitch(part.width));
}

void SdlGraphics::DestroyTexture(Platform::TextureId texture) {
    if (auto entry = textures.extract(texture)) SDL_DestroyTexture(entry.mapped());
}

void SdlGraphics::Render(const Platform::DrawList& frame) {
    SDL_RenderSetClipRect(Renderer(), nullptr);
    SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b, frame.background.a);
    SDL_RenderClear(renderer);

    constexpr int stride = sizeof(Platform::Vertex);
    const Platform::Vertex* first = frame.vertices.data();
    for (const auto& [texture, clip, count] : frame.batches) {
        const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(renderer, &area);
        const auto found = textures.find(texture);
        SDL_RenderGeometryRaw(renderer, found == textures.end() ? nullptr : found->second, &first->x, stride,
                              reinterpret_cast<const SDL_Color*>(&first->color), stride, &first->u, stride, count,
                              nullptr, 0, 0);
        first += count;
    }
}

void SdlGraphics::Show(const Platform::DrawList& frame) {
    Render(frame);
    SDL_RenderPresent(renderer);
}

bool SdlGraphics::SavePng(const Platform::DrawList& frame, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(Renderer(), PixelFormat, SDL_TEXTUREACCESS_TARGET, frame.width, frame.height),
        SDL_DestroyTexture);
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, PixelFormat), SDL_FreeSurface);
    bool saved = target && shot && SDL_SetRenderTarget(renderer, target.get()) == 0;
    if (saved) {
        Render(frame);
        saved = SDL_RenderReadPixels(renderer, nullptr, PixelFormat, shot->pixels, shot->pitch) == 0 &&
                IMG_SavePNG(shot.get(), file.c_str()) == 0;
    }
    if (!saved) Platform::Log::Error("Cannot save the screenshot {}: {}", file.string(), SDL_GetError());
    SDL_SetRenderTarget(renderer, nullptr);
    return saved;
}

}  // namespace Desktop
