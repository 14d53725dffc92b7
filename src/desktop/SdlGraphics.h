#pragma once

#include <memory>
#include <unordered_map>

#include "desktop/FrameDamage.h"
#include "desktop/SdlWindow.h"
#include "platform/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace Desktop {

class SdlGraphics : public Platform::Graphics {
public:
    /// Draws to `window`. Throws Platform::StartupError if it cannot.
    explicit SdlGraphics(SdlWindow& window);
    /// Draws to no screen, and starts SDL only if it is ever asked to.
    SdlGraphics();
    ~SdlGraphics() override;

    std::optional<Platform::Picture> ReadPicture(const std::filesystem::path& file) override;
    Platform::TextureId CreateTexture(const Platform::Picture& picture) override;
    void UpdateTexture(Platform::TextureId texture, int x, int y, const Platform::Picture& part) override;
    void DestroyTexture(Platform::TextureId texture) override;
    bool Show(const Platform::DrawList& frame, bool whole) override;
    bool SavePng(const Platform::DrawList& frame, const std::filesystem::path& file) override;

    /// The picture last given to the window, as it keeps it between frames.
    std::optional<Platform::Picture> ReadShown();
    /// `frame` drawn whole, as the window would show it.
    std::optional<Platform::Picture> ReadWhole(const Platform::DrawList& frame);
    /// Draws every frame whole, as a yardstick for drawing only what changed.
    bool DrawWhole = false;

    /// The frame last given to the window.
    const Platform::DrawList& Shown() const { return shown; }
    /// The areas that the last shown frame drew; the whole window for one drawn whole.
    const std::vector<Platform::PixelRect>& LastDrawn() const { return drawn; }

private:
    void Attach(SdlWindow& window);
    SDL_Renderer* Renderer();
    void Render(const Platform::DrawList& frame);
    /// Draws again the triangles of `frame` that reach into each of `areas`, over its background.
    void RenderAreas(const Platform::DrawList& frame, const std::vector<Platform::PixelRect>& areas);
    /// Draws one of them from the last picture that hides it all, or over the background.
    void RenderArea(const Platform::DrawList& frame, const Platform::PixelRect& area, const FrameDamage::Cover& cover);
    /// Whether the canvas holds the last frame shown, at `frame`'s size; made anew, it holds nothing yet.
    bool HoldsPictureOf(const Platform::DrawList& frame);
    /// The window's own pixels, where it has them at the frame's size.
    SDL_Surface* ScreenPixels(const Platform::DrawList& frame);
    bool ReadTarget(SDL_Texture* target, Platform::Picture& picture);
    void Changed(Platform::TextureId texture, const Platform::PixelRect& area);

    std::unique_ptr<SdlWindow> offscreen;
    /// The window on screen, where the frames are drawn in `drawing`, a window never shown.
    SDL_Window* screen = nullptr;
    SDL_Window* drawing = nullptr;
    SDL_Surface* screenPixels = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// An SDL_BlendMode: premultiplied alpha where the renderer knows it.
    int blend = 0;
    std::unordered_map<Platform::TextureId, SDL_Texture*> textures;
    Platform::TextureId lastTexture = 0;

    /// The window's picture, kept between frames so that a frame draws only what changed.
    SDL_Texture* canvas = nullptr;
    bool canvasCurrent = false;
    /// The frame last shown, that the canvas holds.
    Platform::DrawList shown;
    FrameDamage::TextureChanges changedTextures;
    FrameDamage::Coverages coverages;
    /// Textures destroyed since the last frame was shown.
    std::vector<Platform::TextureId> gone;
    std::vector<Platform::PixelRect> drawn;
};

}  // namespace Desktop
