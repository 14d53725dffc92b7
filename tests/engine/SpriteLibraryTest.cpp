/*
 * Checks that a picture stored as several strips of rows becomes one texture with the same pixels
 * as the picture stored whole. The fixture writes small PNGs and their sprites.json into a
 * temporary folder, and each test reads them through a SpriteLibrary that draws on a recording
 * graphics. What was made is then compared pixel by pixel, or counted.
 */
#include "engine/ui/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>

#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::Picture;

/// Writes rows `top` to `top + height` of a picture of varied colours and alphas as a PNG.
void WriteRows(const std::filesystem::path& file, int width, int top, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int row = top + y;
            // Colours follow the row's place in the full picture, not in the band, so bands and
            // whole agree row for row. At x 6, row 12 the value is red 222, green 132, blue 72 and
            // alpha 255 - 72 = 183.
            const Uint32 value = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 37), static_cast<Uint8>(row * 11),
                                             static_cast<Uint8>(x * row), static_cast<Uint8>(255 - x * row % 200));
            // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &value, 4);
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
}

class Bands : public testing::Test {
protected:
    Bands() {
        // One picture kept whole, and the same kept in bands of 5, 5 and 3 rows; another with a band missing.
        WriteRows(folder.Path() / "whole@1x.png", 7, 0, 13);
        for (const auto& [band, top, height] : {std::tuple{0, 0, 5}, {1, 5, 5}, {2, 10, 3}}) {
            WriteRows(folder.Path() / ("banded@1x_" + std::to_string(band) + ".png"), 7, top, height);
            if (band != 1) WriteRows(folder.Path() / ("torn@1x_" + std::to_string(band) + ".png"), 7, top, height);
        }
        // Both banded pictures are declared with all three bands, so torn promises a middle file
        // that was not written.
        const std::string bands = R"("bands": {"1": {"width": 7, "rows": [5, 5, 3]}})";
        std::ofstream(folder.Path() / "sprites.json")
            << R"({"whole": {"size": [7, 13], "densities": [1]}, "banded": {"size": [7, 13], "densities": [1], )"
            << bands << R"(}, "torn": {"size": [7, 13], "densities": [1], )" << bands << "}}";
    }

    Picture& Made(Platform::TextureId texture) { return graphics.made.at(texture); }

    Testing::TemporaryFolder folder;
    Testing::RecordingGraphics graphics;
};

TEST_F(Bands, APictureKeptInBandsIsMadeTheTextureOfTheWholeOnEveryWayOfLoading) {
    for (const char* way : {"gathered", "on the spot", "ahead of need"}) {
        Engine::SpriteLibrary sprites(graphics, folder.Path());
        const Engine::Sprite whole = sprites.Find("whole"), banded = sprites.Find("banded");
        if (way == std::string("gathered")) {
            sprites.StartGathering(1);
            EXPECT_EQ(sprites.Texture(banded, 1, false), 0u);
            EXPECT_TRUE(sprites.LoadGathered());
        } else if (way == std::string("ahead of need")) {
            sprites.StartPreparing(1);
            EXPECT_EQ(sprites.Texture(banded, 1, false), 0u);
            sprites.StopPreparing();
            // Polls for at most 1000 rounds, so that a picture never made fails the test instead
            // of hanging it. The loop ends at the first picture in graphics, which is why each way
            // must start with none left over.
            for (int frame = 0; frame < 1000 && graphics.made.empty(); ++frame) {
                sprites.PrepareSome();
                SDL_Delay(1);
            }
        }
        const Platform::TextureId fromBands = sprites.Texture(banded, 1, false);
        ASSERT_NE(fromBands, 0u) << way;
        // This reference is held while the next line makes another texture, so graphics.made must
        // keep its references valid as it grows.
        const Picture& made = Made(fromBands);
        const Picture& expected = Made(sprites.Texture(whole, 1, false));
        EXPECT_EQ(made.width, 7) << way;
        EXPECT_EQ(made.height, 13) << way;
        EXPECT_TRUE(made.pixels == expected.pixels) << way;
        sprites.ReleaseTextures();
    }
}

TEST_F(Bands, APictureWithABandMissingIsUnreadableAndNeverHalfMade) {
    const Testing::LogCapture log;
    Engine::SpriteLibrary sprites(graphics, folder.Path());
    const Engine::Sprite torn = sprites.Find("torn"), banded = sprites.Find("banded");
    sprites.StartGathering(1);
    sprites.Texture(torn, 1, false);
    sprites.Texture(banded, 1, false);
    // One unreadable picture does not fail the whole gathering: banded is still made beside it.
    EXPECT_TRUE(sprites.LoadGathered());
    EXPECT_EQ(sprites.Texture(torn, 1, false), 0u);
    EXPECT_NE(sprites.Texture(banded, 1, false), 0u);
    // A single texture means that the two bands of torn that could be read were not made into
    // anything.
    EXPECT_EQ(graphics.made.size(), 1u);
    EXPECT_TRUE(log.Contains("torn@1x_1.png"));
}

}  // namespace
