#include "desktop/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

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

}  // namespace
