#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <unordered_map>

#include "desktop/FrameDamage.h"
#include "desktop/SdlWindow.h"
#include "platform/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace Desktop {

class SdlGraphics : public Platform::Graphics {
public:
    /// Draws to `window`. Throws Platform::StartupError if it cannot.
    explicit SdlGraphics(SdlWindow& window);
    /// Draws to the window that `open` makes, which it makes on a thread of its own while the game gets ready; the
    /// textures made meanwhile wait in memory until it is open. Its Platform::StartupError comes out of the first
    /// call that needs the window.
    explicit SdlGraphics(std::function<std::unique_ptr<SdlWindow>()> open);
    /// Draws to no screen, and starts SDL only if it is ever asked to.
    SdlGraphics();
    ~SdlGraphics() override;

    std::optional<Platform::Picture> ReadPicture(const std::filesystem::path& file) override;
    bool ReadPictureInto(const std::filesystem::path& file, Platform::Picture& picture, int top) override;
    Platform::TextureId CreateTexture(const Platform::Picture& picture) override;
    void UpdateTexture(Platform::TextureId texture, int x, int y, const Platform::Picture& part) override;
    void DestroyTexture(Platform::TextureId texture) override;
    bool Show(const Platform::DrawList& frame, bool whole) override;
    bool SavePng(const Platform::DrawList& frame, const std::filesystem::path& file) override;

    /// The window that it draws to, once it is open.
    SdlWindow& Window();
    /// Starts drawing now, with no screen, rather than at the first texture or frame.
    void Open() { Renderer(); }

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
    /// Waits for the window being opened, if it is, and gives it the textures made meanwhile.
    void FinishOpening();
    SDL_Texture* MakeTexture(const Platform::Picture& picture);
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
    /// Copies `area` of the canvas, the render target, into the window's pixels.
    void ReadIntoScreen(SDL_Surface* pixels, const SDL_Rect& area);
    void Changed(Platform::TextureId texture, const Platform::PixelRect& area);
    /// Software OpenGL holds the textures that its last drawing read until it draws again, even once they are
    /// destroyed: a new screen's pictures would be decoded and made textures beside the old screen's. A pixel drawn
    /// elsewhere, before the first of them is destroyed, has it let go of them, so that each goes when destroyed.
    void LetGoOfDrawn();

    std::unique_ptr<SdlWindow> offscreen, opened;
    std::future<void> opening;
    /// Textures made while the window was opening.
    std::unordered_map<Platform::TextureId, Platform::Picture> waiting;
    /// The window on screen, where the frames are drawn in `drawing`, a window never shown.
    SDL_Window* screen = nullptr;
    SDL_Window* drawing = nullptr;
    SDL_Surface* screenPixels = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// An SDL_BlendMode: premultiplied alpha where the renderer knows it.
    int blend = 0;
    /// OpenGL's own reading of pixels, where the renderer draws with OpenGL. SDL's reads into memory of its own,
    /// megabytes for a whole frame and new each time, and then converts it.
    void (*readPixels)(int, int, int, int, unsigned, unsigned, void*) = nullptr;
    void (*pixelStore)(unsigned, int) = nullptr;
    std::unordered_map<Platform::TextureId, SDL_Texture*> textures;
    Platform::TextureId lastTexture = 0;

    /// The window's picture, kept between frames so that a frame draws only what changed.
    SDL_Texture* canvas = nullptr;
    bool canvasCurrent = false;
    /// The frame last shown, that the canvas holds.
    Platform::DrawList shown;
    FrameDamage::TextureChanges changedTextures;
    FrameDamage::Coverages coverages;
    /// Whether the driver may hold textures that a drawing read; `spare` is the pixel drawn to have it let go.
    bool drawnSinceLetGo = false;
    SDL_Texture* spare = nullptr;
    /// Whether textures were destroyed since a picture was last decoded.
    std::atomic<bool> heapToTrim = false;
    /// The engine's thread; pictures are decoded on others too.
    std::thread::id home = std::this_thread::get_id();
    /// Textures destroyed since the last frame was shown.
    std::vector<Platform::TextureId> gone;
    std::vector<Platform::PixelRect> drawn;
};

}  // namespace Desktop
