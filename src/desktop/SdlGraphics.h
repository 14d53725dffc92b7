#pragma once

#include <memory>
#include <unordered_map>

#include "desktop/SdlWindow.h"
#include "platform/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;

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
    void Show(const Platform::DrawList& frame) override;
    bool SavePng(const Platform::DrawList& frame, const std::filesystem::path& file) override;

private:
    void Attach(SdlWindow& window);
    SDL_Renderer* Renderer();
    void Render(const Platform::DrawList& frame);

    std::unique_ptr<SdlWindow> offscreen;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<Platform::TextureId, SDL_Texture*> textures;
    Platform::TextureId lastTexture = 0;
};

}  // namespace Desktop
