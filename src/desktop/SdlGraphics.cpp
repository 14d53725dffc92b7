#include "desktop/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <span>

#include "desktop/SdlThread.h"
#include "platform/Log.h"
#include "platform/StartupError.h"

namespace Desktop {
namespace {

using Platform::Pixel;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
/// The texels a clear texture is written with at once.
constexpr int ClearBandTexels = 16 * 1024;
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode AsMode(int blend) {
    return static_cast<SDL_BlendMode>(blend);
}

int Pitch(int width) {
    return width * static_cast<int>(sizeof(Pixel));
}

/// Each colour times its alpha, rounded to the nearest: red and blue side by side in one word, then green. A
/// decoded picture is millions of pixels, and this is on the way to every texture.
void Premultiply(std::span<Pixel> pixels) {
    const auto timesAlpha = [](uint32_t channels, uint32_t alpha, uint32_t mask) {
        const uint32_t product = channels * alpha + (0x00800080 & mask);
        return ((product + ((product >> 8) & mask)) >> 8) & mask;
    };
    for (Pixel& pixel : pixels) {
        const uint32_t alpha = pixel.a;
        if (alpha == 255) continue;
        const uint32_t redAndBlue = timesAlpha(pixel.r | uint32_t{pixel.b} << 16, alpha, 0x00FF00FF);
        pixel.r = static_cast<uint8_t>(redAndBlue);
        pixel.g = static_cast<uint8_t>(timesAlpha(pixel.g, alpha, 0xFF));
        pixel.b = static_cast<uint8_t>(redAndBlue >> 16);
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

SdlGraphics::SdlGraphics(std::function<std::unique_ptr<SdlWindow>()> open) {
    KeepLargeBlocksApart();
    opening = std::async(std::launch::async, [this, open = std::move(open)] {
        const SdlThreadData threadData;
        opened = open();
        Attach(*opened);
        // The drawing goes on on the game's thread, which can only take the context once this one lets it go.
        if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(nullptr, nullptr);
    });
}

SdlGraphics::~SdlGraphics() {
    if (opening.valid()) opening.wait();
    for (const auto& [id, texture] : textures) SDL_DestroyTexture(texture);
    if (canvas) SDL_DestroyTexture(canvas);
    if (spare) SDL_DestroyTexture(spare);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (drawing) SDL_DestroyWindow(drawing);
    opened.reset();
}

SdlWindow& SdlGraphics::Window() {
    FinishOpening();
    return *opened;
}

void SdlGraphics::FinishOpening() {
    if (!opening.valid()) return;
    opening.get();
    for (auto& [id, picture] : std::exchange(waiting, {})) {
        if (SDL_Texture* texture = MakeTexture(picture)) textures[id] = texture;
    }
}

void SdlGraphics::Attach(SdlWindow& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The frames are drawn in a window of their own that is never shown, and the window on screen is given only
    // the areas that changed, through its own pixels: with software OpenGL a whole picture given to the screen
    // costs more than the areas that changed in it. The window's pixels are plain memory, kept by SDL rather than
    // by the native window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    drawing = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (drawing) renderer = SDL_CreateRenderer(drawing, -1, 0);
    if (renderer) screen = window.Handle();
    // Otherwise the renderer draws in the window itself.
    if (!renderer) renderer = SDL_CreateRenderer(window.Handle(), -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw Platform::StartupError(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl") {
        readPixels = reinterpret_cast<decltype(readPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
        pixelStore = reinterpret_cast<decltype(pixelStore)>(SDL_GL_GetProcAddress("glPixelStorei"));
    }
    // SDL's own software renderer, its last resort, knows only plain blending: soft edges come out darker.
    blend = Premultiplied();
    if (SDL_SetRenderDrawBlendMode(renderer, AsMode(blend)) != 0) {
        blend = SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer, AsMode(blend));
    }
}

SDL_Renderer* SdlGraphics::Renderer() {
    FinishOpening();
    if (!renderer) {
        offscreen = std::make_unique<SdlWindow>(SdlWindow::Kind::Offscreen, SdlWindow::Size{1280, 720});
        Attach(*offscreen);
    }
    return renderer;
}

namespace {

/// The file decoded as it is, as a surface; none if it is not a picture. `home` is the engine's thread.
Surface Decode(const std::filesystem::path& file, std::atomic<bool>& heapToTrim, std::thread::id home) {
    // What SDL keeps for another thread, such as the reason a file could not be read, goes when that thread ends.
    if (std::this_thread::get_id() != home) {
        thread_local const SdlThreadData threadData;
    }
    // What the textures destroyed since the last picture left free in the heap goes back to the system before
    // more pictures are decoded, rather than lie under them.
    if (heapToTrim.exchange(false)) malloc_trim(0);
    // The decoders are readied once, before any two threads could race to do it.
    static const bool ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    static_cast<void>(ready);
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A picture with a palette or a transparent colour is converted as a surface, which knows them; any other
    // straight into the picture's own pixels, with no third copy of what may be megabytes.
    if (surface && (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    }
    return surface;
}

/// Writes the decoded surface into the rows of `picture` from `top`, premultiplied, and lets it go.
bool Place(Surface surface, Platform::Picture& picture, int top) {
    if (surface->w != picture.width || top < 0 || top + surface->h > picture.height ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
        return false;
    }
    const std::span<Pixel> rows(picture.pixels.data() + static_cast<size_t>(top) * picture.width,
                                static_cast<size_t>(surface->w) * surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, PixelFormat,
                          rows.data(), Pitch(surface->w)) != 0) {
        return false;
    }
    // A picture with no alpha is opaque all over, and its colours stay as they are.
    const bool translucent = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    surface.reset();
    if (translucent) Premultiply(rows);
    return true;
}

}  // namespace

std::optional<Platform::Picture> SdlGraphics::ReadPicture(const std::filesystem::path& file) {
    Surface surface = Decode(file, heapToTrim, home);
    if (!surface) return {};
    Platform::Picture picture{surface->w, surface->h, {}};
    picture.pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    if (!Place(std::move(surface), picture, 0)) return {};
    return picture;
}

bool SdlGraphics::ReadPictureInto(const std::filesystem::path& file, Platform::Picture& picture, int top) {
    Surface surface = Decode(file, heapToTrim, home);
    return surface && Place(std::move(surface), picture, top);
}

SDL_Texture* SdlGraphics::MakeTexture(const Platform::Picture& picture) {
    SDL_Texture* texture =
        SDL_CreateTexture(Renderer(), PixelFormat, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) {
        Platform::Log::Error("Cannot make a texture of {} by {}: {}", picture.width, picture.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, AsMode(blend));
    if (!picture.pixels.empty()) {
        SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), Pitch(picture.width));
        return texture;
    }
    // A clear texture is written a band at a time from a few clear rows, rather than from a clear picture of
    // megabytes, whose every page would be touched once for nothing.
    const int rows = std::clamp(ClearBandTexels / std::max(picture.width, 1), 1, std::max(picture.height, 1));
    const std::vector<Platform::Pixel> clear(static_cast<size_t>(picture.width) * rows);
    for (int top = 0; top < picture.height; top += rows) {
        const SDL_Rect band{0, top, picture.width, std::min(rows, picture.height - top)};
        SDL_UpdateTexture(texture, &band, clear.data(), Pitch(picture.width));
    }
    return texture;
}

Platform::TextureId SdlGraphics::CreateTexture(const Platform::Picture& picture) {
    // Once the window is open, a picture goes straight into a texture rather than waiting as a copy.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishOpening();
    if (opening.valid()) {
        waiting[++lastTexture] = picture;
    } else if (SDL_Texture* texture = MakeTexture(picture)) {
        textures[++lastTexture] = texture;
    } else {
        return 0;
    }
    coverages[lastTexture] = FrameDamage::Coverage::Of(picture);
    return lastTexture;
}

void SdlGraphics::UpdateTexture(Platform::TextureId texture, int x, int y, const Platform::Picture& part) {
    if (const auto kept = waiting.find(texture); kept != waiting.end()) {
        Platform::Picture& picture = kept->second;
        if (x < 0 || y < 0 || x + part.width > picture.width || y + part.height > picture.height) return;
        if (picture.pixels.empty()) picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
        for (int row = 0; row < part.height; ++row) {
            std::ranges::copy_n(part.pixels.begin() + static_cast<ptrdiff_t>(row) * part.width, part.width,
                                picture.pixels.begin() + static_cast<ptrdiff_t>(y + row) * picture.width + x);
        }
        coverages[texture].Add(x, y, part);
        return;
    }
    const SDL_Rect area{x, y, part.width, part.height};
    const auto found = textures.find(texture);
    if (found == textures.end()) return;
    SDL_UpdateTexture(found->second, &area, part.pixels.data(), Pitch(part.width));
    coverages[texture].Add(x, y, part);
    Changed(texture, {x, y, part.width, part.height});
}

void SdlGraphics::DestroyTexture(Platform::TextureId texture) {
    if (waiting.erase(texture)) coverages.erase(texture);
    if (auto entry = textures.extract(texture)) {
        if (drawnSinceLetGo) LetGoOfDrawn();
        SDL_DestroyTexture(entry.mapped());
        heapToTrim = true;
        Changed(texture, {});
        // The last frame shown may still draw it, and what it drew there goes.
        gone.push_back(texture);
    }
}

void SdlGraphics::LetGoOfDrawn() {
    drawnSinceLetGo = false;
    if (!spare) spare = SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, 1, 1);
    if (!spare || SDL_SetRenderTarget(renderer, spare) != 0) return;
    // Drawn and read back, the pixel is a drawing of its own that the driver finishes before it answers.
    Pixel pixel;
    SDL_RenderClear(renderer);
    SDL_RenderReadPixels(renderer, nullptr, PixelFormat, &pixel, Pitch(1));
    SDL_SetRenderTarget(renderer, nullptr);
}

void SdlGraphics::Changed(Platform::TextureId texture, const Platform::PixelRect& area) {
    // Only a texture that the window shows matters; ids are never reused, so a new one is in no shown frame.
    const bool inShown =
        std::ranges::any_of(shown.batches, [&](const auto& batch) { return batch.texture == texture; });
    if (!inShown) return;
    auto [entry, added] = changedTextures.try_emplace(texture);
    FrameDamage::TextureChange& change = entry->second;
    if (added) {
        const auto found = textures.find(texture);
        if (found != textures.end()) SDL_QueryTexture(found->second, nullptr, nullptr, &change.width, &change.height);
        if (IsEmpty(area)) return;  // Gone: all of it changed.
    } else if (change.areas.empty()) {
        return;
    }
    if (IsEmpty(area)) {
        change.areas.clear();
    } else {
        change.areas.push_back(area);
    }
}

void SdlGraphics::Render(const Platform::DrawList& frame) {
    drawnSinceLetGo = true;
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

void SdlGraphics::RenderAreas(const Platform::DrawList& frame, const std::vector<Platform::PixelRect>& areas) {
    drawnSinceLetGo = true;
    // What each triangle and batch reaches, and what hides an area whole, worked out once for all the areas.
    const FrameDamage::Cover cover(frame, coverages);
    for (const Platform::PixelRect& area : areas) RenderArea(frame, area, cover);
}

void SdlGraphics::RenderArea(const Platform::DrawList& frame, const Platform::PixelRect& area,
                             const FrameDamage::Cover& cover) {
    const size_t firstShown = cover.FirstShown(area);
    const SDL_Rect whole{area.x, area.y, area.width, area.height};
    if (firstShown == 0) {
        SDL_RenderSetClipRect(renderer, &whole);
        // The background is written as it stands, as a clear would, not blended over what was there.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b,
                               frame.background.a);
        SDL_RenderFillRect(renderer, &whole);
        SDL_SetRenderDrawBlendMode(renderer, AsMode(blend));
    }

    constexpr int stride = sizeof(Platform::Vertex);
    size_t first = 0;
    for (size_t batch = 0; batch < frame.batches.size(); ++batch) {
        const auto& [texture, clip, count] = frame.batches[batch];
        const size_t end = first + static_cast<size_t>(count);
        const Platform::PixelRect within = Intersection(clip, area);
        if (end <= firstShown || IsEmpty(within) || IsEmpty(Intersection(cover.Reach(batch), within))) {
            first = end;
            continue;
        }
        const SDL_Rect scissor{within.x, within.y, within.width, within.height};
        SDL_RenderSetClipRect(renderer, &scissor);
        const auto found = textures.find(texture);
        SDL_Texture* const picture = found == textures.end() ? nullptr : found->second;
        // Each run of the batch's triangles that reaches into the area is drawn, in order.
        for (size_t run = std::max(first, firstShown); run + 3 <= end;) {
            size_t stop = run;
            const auto shows = [&](size_t vertex) {
                const Platform::PixelRect part = Intersection(cover.BoundsAt(vertex), within);
                return !IsEmpty(part) && cover.Shows(vertex, part);
            };
            while (stop + 3 <= end && shows(stop)) stop += 3;
            if (stop > run) {
                const Platform::Vertex* vertex = &frame.vertices[run];
                SDL_RenderGeometryRaw(renderer, picture, &vertex->x, stride,
                                      reinterpret_cast<const SDL_Color*>(&vertex->color), stride, &vertex->u, stride,
                                      static_cast<int>(stop - run), nullptr, 0, 0);
                run = stop;
            } else {
                run += 3;
            }
        }
        first = end;
    }
}

bool SdlGraphics::HoldsPictureOf(const Platform::DrawList& frame) {
    if (canvas) {
        int width = 0, height = 0;
        SDL_QueryTexture(canvas, nullptr, nullptr, &width, &height);
        if (width == frame.width && height == frame.height) return canvasCurrent;
        SDL_DestroyTexture(canvas);
    }
    canvas = SDL_CreateTexture(renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, std::max(frame.width, 1),
                               std::max(frame.height, 1));
    if (canvas) {
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
    }
    return canvasCurrent = false;
}

SDL_Surface* SdlGraphics::ScreenPixels(const Platform::DrawList& frame) {
    SDL_Surface* pixels = screen ? SDL_GetWindowSurface(screen) : nullptr;
    if (!pixels || pixels->w != frame.width || pixels->h != frame.height) {
        // Pixels of another size than the frame's, as where a window's points are not its pixels, are given the
        // whole picture, scaled.
        screenPixels = nullptr;
        return nullptr;
    }
    return pixels;
}

bool SdlGraphics::Show(const Platform::DrawList& frame, bool whole) {
    Renderer();
    const Platform::PixelRect window{0, 0, frame.width, frame.height};
    SDL_Surface* const pixels = ScreenPixels(frame);
    // Pixels made anew, as when the window changes size, hold nothing yet.
    const bool pixelsKept = !screen || pixels == screenPixels;
    screenPixels = pixels;
    whole = !HoldsPictureOf(frame) || !pixelsKept || whole || DrawWhole;
    drawn = whole ? std::vector{window} : FrameDamage::Between(shown, frame, changedTextures, coverages);
    changedTextures.clear();
    for (const Platform::TextureId texture : gone) coverages.erase(texture);
    gone.clear();
    shown = frame;
    if (drawn.empty()) return false;

    const bool onCanvas = !(DrawWhole && !screen) && canvas && SDL_SetRenderTarget(renderer, canvas) == 0;
    if (!onCanvas) {
        canvasCurrent = false;
        drawn = {window};
        // The renderer draws in the window itself, every frame whole; one drawing elsewhere has nothing to show.
        if (screen) {
            Platform::Log::Error("Cannot draw the frame: {}", SDL_GetError());
            return true;
        }
        Render(frame);
        SDL_RenderPresent(renderer);
        return true;
    }
    if (whole) {
        Render(frame);
    } else {
        RenderAreas(frame, drawn);
    }
    canvasCurrent = true;
    if (pixels) {
        std::vector<SDL_Rect> areas;
        for (const Platform::PixelRect& area : drawn) {
            areas.push_back({area.x, area.y, area.width, area.height});
            ReadIntoScreen(pixels, areas.back());
        }
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_UpdateWindowSurfaceRects(screen, areas.data(), static_cast<int>(areas.size()));
        return true;
    }
    if (screen) {
        SDL_Surface* const scaled = SDL_GetWindowSurface(screen);
        const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, PixelFormat),
                              SDL_FreeSurface);
        const bool given = scaled && picture &&
                           SDL_RenderReadPixels(renderer, nullptr, PixelFormat, picture->pixels, picture->pitch) == 0 &&
                           SDL_BlitScaled(picture.get(), nullptr, scaled, nullptr) == 0 &&
                           SDL_UpdateWindowSurface(screen) == 0;
        SDL_SetRenderTarget(renderer, nullptr);
        if (!given) Platform::Log::Error("Cannot show the frame: {}", SDL_GetError());
        return true;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

void SdlGraphics::ReadIntoScreen(SDL_Surface* pixels, const SDL_Rect& area) {
    auto* const corner =
        static_cast<uint8_t*>(pixels->pixels) + area.y * pixels->pitch + area.x * pixels->format->BytesPerPixel;
    const Uint32 format = pixels->format->format;
    const bool ownFormat = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ||
                           format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    if (!readPixels || !pixelStore || !ownFormat || pixels->pitch % 4 != 0) {
        SDL_RenderReadPixels(renderer, &area, format, corner, pixels->pitch);
        return;
    }
    // Each of these is a word of four bytes, which OpenGL packs in the reverse of the order it names; a render
    // target's rows are read top down, as SDL reads them.
    const bool redHigh = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    // What SDL still holds of the frame is drawn first.
    SDL_RenderFlush(renderer);
    pixelStore(GL_PACK_ALIGNMENT, 4);
    pixelStore(GL_PACK_ROW_LENGTH, pixels->pitch / 4);
    readPixels(area.x, area.y, area.w, area.h, redHigh ? GL_BGRA : GL_RGBA, GL_UNSIGNED_INT_8_8_8_8_REV, corner);
    pixelStore(GL_PACK_ROW_LENGTH, 0);
}

bool SdlGraphics::ReadTarget(SDL_Texture* target, Platform::Picture& picture) {
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    const bool read =
        SDL_SetRenderTarget(renderer, target) == 0 &&
        SDL_RenderReadPixels(renderer, nullptr, PixelFormat, picture.pixels.data(), Pitch(picture.width)) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    return read;
}

std::optional<Platform::Picture> SdlGraphics::ReadShown() {
    Platform::Picture picture{shown.width, shown.height, {}};
    if (screenPixels) {
        picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
        if (SDL_ConvertPixels(picture.width, picture.height, screenPixels->format->format, screenPixels->pixels,
                              screenPixels->pitch, PixelFormat, picture.pixels.data(), Pitch(picture.width)) != 0) {
            return {};
        }
        // The window's pixels have no alpha of their own.
        for (Pixel& pixel : picture.pixels) pixel.a = 255;
        return picture;
    }
    if (!canvas || !ReadTarget(canvas, picture)) return {};
    return picture;
}

std::optional<Platform::Picture> SdlGraphics::ReadWhole(const Platform::DrawList& frame) {
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(Renderer(), PixelFormat, SDL_TEXTUREACCESS_TARGET, frame.width, frame.height),
        SDL_DestroyTexture);
    Platform::Picture picture{frame.width, frame.height, {}};
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return {};
    Render(frame);
    if (!ReadTarget(target.get(), picture)) return {};
    return picture;
}

bool SdlGraphics::SavePng(const Platform::DrawList& frame, const std::filesystem::path& file) {
    std::optional<Platform::Picture> picture = ReadWhole(frame);
    const Surface shot(picture
                           ? SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height,
                                                                32, Pitch(picture->width), PixelFormat)
                           : nullptr,
                       SDL_FreeSurface);
    const bool saved = shot && IMG_SavePNG(shot.get(), file.c_str()) == 0;
    if (!saved) Platform::Log::Error("Cannot save the screenshot {}: {}", file.string(), SDL_GetError());
    return saved;
}

}  // namespace Desktop
