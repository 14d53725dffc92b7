/*
 * Draws a fixed scene through SDL's own renderer and times each frame until OpenGL has finished
 * it. The constructor opens a hidden window and loads the background and 36 cards (four suits, 2
 * to 10) as textures, which DrawFrame uses over and over and the destructor frees. A picture that
 * cannot be loaded ends the construction with a std::runtime_error. FinishDrawing and RendererName
 * look up their OpenGL function at each call, for whichever context is current then.
 */
#include "SdlReference.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "Measure.h"

namespace Bench {
namespace {

constexpr int Width = 1280, Height = 720;
/// Cards at the size the table draws them in a window of this height.
constexpr int CardWidth = 88, CardHeight = 121;
constexpr std::array Suits{"clubs", "diamonds", "hearts", "spades"};

/// A picture kept in bands of rows, "name@1x_0.png" and on, as one texture.
SDL_Texture* LoadBands(SDL_Renderer* renderer, const std::filesystem::path& first) {
    std::vector<SDL_Surface*> bands;
    std::string name = first.string();
    for (int band = 0;; ++band) {
        name.replace(name.rfind('_') + 1, std::string::npos, std::to_string(band) + ".png");
        if (!std::filesystem::exists(name)) break;
        bands.push_back(IMG_Load(name.c_str()));
        if (!bands.back()) throw std::runtime_error("Cannot load " + name + ": " + SDL_GetError());
    }
    if (bands.empty()) throw std::runtime_error("No bands of " + first.string());
    int height = 0;
    for (SDL_Surface* band : bands) height += band->h;
    // The first band sets the width, so all bands have to be equally wide to fit exactly.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, bands.front()->w, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect place{0, 0, 0, 0};
    for (SDL_Surface* band : bands) {
        SDL_BlitSurface(band, nullptr, whole, &place);
        // Each band starts where the last ended: heights of 300, 300 and 120 put them at 0, 300
        // and 600 in a surface 720 high.
        place.y += band->h;
        SDL_FreeSurface(band);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, whole);
    SDL_FreeSurface(whole);
    if (!texture) throw std::runtime_error("Cannot load " + first.string() + ": " + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* Load(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
    if (!texture) throw std::runtime_error("Cannot load " + file.string() + ": " + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SdlReference::SdlReference(const std::filesystem::path& art) {
    // SDL reads the driver hint when video starts and the scaling hint when a texture is made, so
    // both come first. If video already runs, the call below just adds a reference and the running
    // driver stays.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("Reference", 0, 0, Width, Height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    background = LoadBands(renderer, art / "lobby/backdrop@1x_0.png");
    for (const char* suit : Suits) {
        for (int rank = 2; rank <= 10; ++rank) {
            cards.push_back(Load(renderer, art / ("cards/" + std::to_string(rank) + "_" + suit + "@1x.png")));
        }
    }
}

SdlReference::~SdlReference() {
    // Textures belong to the renderer and the renderer to the window, so they are destroyed in
    // that order.
    for (SDL_Texture* card : cards) SDL_DestroyTexture(card);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double SdlReference::DrawFrame() {
    const Clock::time_point start = Clock::now();
    ++frame;
    SDL_SetRenderDrawColor(renderer, 7, 13, 34, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    // Fifteen fanned rows of ten, shifted a little each frame so that no frame repeats the last.
    for (int sprite = 0; sprite < Sprites; ++sprite) {
        // Sprite 23 in frame 8 is in column 3 of row 2: x = 40 + 330 + 1 = 371 and y = 20 + 80 =
        // 100, tilted by (3 - 2) * 4 = 4 degrees.
        const SDL_Rect place{40 + (sprite % 10) * 110 + frame % 7, 20 + (sprite / 10) * 40, CardWidth, CardHeight};
        SDL_RenderCopyEx(renderer, cards[static_cast<size_t>(sprite) % cards.size()], nullptr, &place,
                         (sprite % 5 - 2) * 4.0, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    // Presenting may return before the drawing is carried out; without this wait the time would
    // leave out the rasterising.
    FinishDrawing();
    return MillisecondsSince(start);
}

std::string SdlReference::RendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int glRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(glRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

void FinishDrawing() {
    using Finish = void (*)();
    // Not kept: the OpenGL library is unloaded whenever the last window closes.
    const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

}  // namespace Bench
