#include "desktop/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <future>

#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::PixelRect;

/// The window kept between frames, each drawing only what changed, against every frame drawn whole.
class DamageOnly : public Testing::LobbyTest {
protected:
    Desktop::SdlGraphics& Graphics() { return driver->Game.Graphics; }

    /// Draws as the game's loop does, and checks the window's picture against the frame drawn whole.
    void DrawAndCompare(const std::string& step) {
        if (!driver->Game.App.Draw()) return;
        ++drawn;
        const std::vector<PixelRect>& areas = Graphics().LastDrawn();
        const Platform::DrawList& frame = Graphics().Shown();
        if (areas.size() != 1 || areas.front() != PixelRect{0, 0, frame.width, frame.height}) ++partial;

        const std::optional<Platform::Picture> shown = Graphics().ReadShown(), whole = Graphics().ReadWhole(frame);
        ASSERT_TRUE(shown && whole);
        ASSERT_EQ(shown->width, whole->width);
        ASSERT_EQ(shown->height, whole->height);
        for (size_t index = 0; index < whole->pixels.size(); ++index) {
            if (shown->pixels[index] == whole->pixels[index]) continue;
            const int x = static_cast<int>(index) % whole->width, y = static_cast<int>(index) / whole->width;
            FAIL() << step << ": the kept picture differs from the whole frame at " << x << ", " << y
                   << " after drawing " << areas.size() << " areas";
        }
    }

    void Play(double seconds, const std::string& step) {
        for (double played = 0; played < seconds && !HasFatalFailure(); played += Drive::Simulation::FrameTime) {
            driver->Game.Frame();
            DrawAndCompare(step);
        }
    }

    void Step(const std::string& command) {
        Do(command);
        DrawAndCompare(command);
        Play(0.5, command);
    }

    int drawn = 0, partial = 0;
};

TEST_F(DamageOnly, ShowsWhatAWholeRedrawShows) {
    OpenLobby({}, {640, 360});
    // The lobby at rest, with its badge, pill and countdown in motion; a screen over it, scrolled and closed; a
    // popup; and a window of another size.
    Play(1, "the lobby");
    for (const std::string command : {"tap Shop", "drag 500 180 200 180", "tap ShopRight", "tap Close", "tap Wallet",
                                      "back", "resize 800 450", "tap Settings", "back"}) {
        Step(command);
        ASSERT_FALSE(HasFatalFailure());
    }
    // Most frames drew only a part of the window, or the test would show little.
    EXPECT_GT(drawn, 100);
    EXPECT_GT(partial, drawn / 2);
}

TEST_F(DamageOnly, ShowsWhatAWholeRedrawShowsOfTheWheelsAndTheGreetingOffer) {
    // The offer that greets the lobby once a run, with its own motions; then the wheels, their halos fading in and
    // out behind discs and rims that hide parts of them, each damaging many small blocks.
    OpenLobby({"PopupAtStartShowed=0"}, {640, 360});
    ASSERT_THAT(driver->Game.Controls(), testing::Contains("Buy:blackjack.vippack1"));
    Play(2, "the greeting offer");
    for (const auto& [command, seconds] : {std::pair("tap Close", 0.5), std::pair("tap Wheel", 3.0),
                                           std::pair("tap WheelSilver", 2.0), std::pair("tap WheelGold", 2.0)}) {
        Do(command);
        DrawAndCompare(command);
        Play(seconds, command);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GT(partial, drawn / 2);
}

TEST(SdlGraphicsTest, PicturesAreReadWithEachColourTimesItsAlphaRounded) {
    // Every alpha against colours at both ends and between, as a file with alpha and as one without.
    const Testing::TemporaryFolder folder;
    const std::vector<uint8_t> colours{0, 1, 2, 100, 127, 128, 129, 200, 254, 255};
    const int width = 256, height = static_cast<int>(colours.size());
    for (const bool withAlpha : {true, false}) {
        const Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t colour = colours[static_cast<size_t>(y)], other = static_cast<uint8_t>(255 - colour);
                const Uint32 value = SDL_MapRGBA(surface->format, colour, other, static_cast<uint8_t>(x / 2), x);
                auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
                std::memcpy(row + x * surface->format->BytesPerPixel, &value, surface->format->BytesPerPixel);
            }
        }
        const std::filesystem::path file = folder.Path() / (withAlpha ? "alpha.png" : "opaque.png");
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);

        const std::optional<Platform::Picture> picture = Desktop::SdlGraphics().ReadPicture(file);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->pixels.size(), static_cast<size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int alpha = withAlpha ? x : 255, colour = colours[static_cast<size_t>(y)];
                const auto times = [&](int channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
                const Platform::Pixel expected{times(colour), times(255 - colour), times(x / 2),
                                               static_cast<uint8_t>(alpha)};
                const Platform::Pixel read = picture->pixels[static_cast<size_t>(y * width + x)];
                ASSERT_EQ(read, expected)
                    << (withAlpha ? "with" : "without") << " alpha, colour " << colour << ", alpha " << alpha;
            }
        }
    }
}

TEST(SdlGraphicsTest, TheWindowsOwnPixelsHoldTheFrameAsDrawnWhole) {
    // A window of the frame's size is given the areas drawn straight into its own pixels: a picture of colours that
    // differ in each channel and along each side shows any channel or row read out of place.
    Desktop::SdlWindow window(Desktop::SdlWindow::Kind::Offscreen, {96, 64});
    Desktop::SdlGraphics graphics(window);
    Platform::Picture gradient{32, 16, {}};
    for (int y = 0; y < gradient.height; ++y) {
        for (int x = 0; x < gradient.width; ++x) {
            gradient.pixels.push_back({static_cast<uint8_t>(8 * x), static_cast<uint8_t>(16 * y), 200, 255});
        }
    }
    const Platform::TextureId texture = graphics.CreateTexture(gradient);
    const auto quad = [](float x0, float y0, float x1, float y1, Platform::Pixel tint) {
        const Platform::Vertex a{x0, y0, tint, 0, 0}, b{x1, y0, tint, 1, 0}, c{x1, y1, tint, 1, 1},
            d{x0, y1, tint, 0, 1};
        return std::vector<Platform::Vertex>{a, b, c, a, c, d};
    };
    Platform::DrawList frame{.width = 96, .height = 64, .background = {10, 20, 30, 255}, .vertices = {}, .batches = {}};
    for (const auto& [x, tint] :
         {std::pair(4.0f, Platform::Pixel{255, 255, 255, 255}), std::pair(40.0f, Platform::Pixel{60, 120, 250, 255})}) {
        const std::vector<Platform::Vertex> corners = quad(x, 6, x + 48, 54, tint);
        frame.vertices.insert(frame.vertices.end(), corners.begin(), corners.end());
        frame.batches.push_back({texture, {0, 0, 96, 64}, 6});
    }
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "only what changed");
        frame.vertices[0].x += 1;
        ASSERT_TRUE(graphics.Show(frame, whole));
        const std::optional<Platform::Picture> shown = graphics.ReadShown(), drawn = graphics.ReadWhole(frame);
        ASSERT_TRUE(shown && drawn);
        ASSERT_EQ(shown->pixels.size(), drawn->pixels.size());
        EXPECT_TRUE(shown->pixels == drawn->pixels);
    }
}

TEST(SdlGraphicsTest, APictureOfNoPixelsMakesAClearTextureThatTakesWhatIsWrittenToIt) {
    // Wider than a band of clear rows, so that it is cleared a band at a time; made as the window opens, it waits
    // in memory, and what is written to it too, until the window is open.
    constexpr int width = 300, height = 120;
    const Platform::Picture red{3, 2, std::vector<Platform::Pixel>(6, {255, 0, 0, 255})};
    const Platform::Vertex a{0, 0, {255, 255, 255, 255}, 0, 0}, b{width, 0, a.color, 1, 0},
        c{width, height, a.color, 1, 1}, d{0, height, a.color, 0, 1};
    for (const bool openLater : {false, true}) {
        SCOPED_TRACE(openLater ? "made while the window opens" : "made once drawing");
        std::promise<void> go;
        std::shared_future<void> opened = go.get_future().share();
        const auto open = [opened] {
            opened.wait();
            return std::make_unique<Desktop::SdlWindow>(Desktop::SdlWindow::Kind::Offscreen,
                                                        Desktop::SdlWindow::Size{width, height});
        };
        const std::unique_ptr<Desktop::SdlGraphics> graphics =
            openLater ? std::make_unique<Desktop::SdlGraphics>(open) : std::make_unique<Desktop::SdlGraphics>();
        const Platform::TextureId clear = graphics->CreateTexture({width, height, {}});
        graphics->UpdateTexture(clear, width - 10, height - 5, red);
        go.set_value();

        const Platform::DrawList frame{.width = width,
                                       .height = height,
                                       .background = {0, 0, 200, 255},
                                       .vertices = {a, b, c, a, c, d},
                                       .batches = {{clear, {0, 0, width, height}, 6}}};
        const std::optional<Platform::Picture> drawn = graphics->ReadWhole(frame);
        ASSERT_TRUE(drawn);
        ASSERT_EQ(drawn->pixels.size(), static_cast<size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool written = x >= width - 10 && x < width - 7 && y >= height - 5 && y < height - 3;
                const Platform::Pixel expected = written ? Platform::Pixel{255, 0, 0, 255} : frame.background;
                ASSERT_EQ(drawn->pixels[static_cast<size_t>(y * width + x)], expected) << x << ", " << y;
            }
        }
    }
}

}  // namespace
