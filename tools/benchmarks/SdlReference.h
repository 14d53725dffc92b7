#pragma once

#include <filesystem>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Bench {

/// The yardstick for a drawn frame: a full-screen background and 150 card sprites, drawn straight through SDL's
/// OpenGL renderer at 1280 x 720, in a window of its own beside the game's.
class SdlReference {
public:
    static constexpr int Sprites = 150;

    explicit SdlReference(const std::filesystem::path& art);
    ~SdlReference();
    SdlReference(const SdlReference&) = delete;
    SdlReference& operator=(const SdlReference&) = delete;

    /// Draws and presents one frame, waits until it is rasterised, and says how long that took.
    double DrawFrame();
    /// What draws: software OpenGL reads "llvmpipe".
    static std::string RendererName();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    std::vector<SDL_Texture*> cards;
    int frame = 0;
};

/// Waits until the OpenGL context that is current has carried out everything asked of it.
void FinishDrawing();

}  // namespace Bench
