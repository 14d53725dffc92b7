/*
 * Checks which rectangles of a window must be drawn again when one draw list follows another.
 * Squares builds small frames, and FrameDamage::Between compares two of them along with the
 * texture areas that were rewritten. Its optional last argument tells, for each texture, which
 * blocks hold anything visible and which are wholly opaque, so that damage can shrink or vanish.
 * Coverage::Of, which works those flags out from a picture, has a test of its own.
 */
#include "desktop/FrameDamage.h"

#include <gmock/gmock.h>

namespace {

using Desktop::FrameDamage;
using Platform::DrawList;
using Platform::PixelRect;
using testing::ElementsAreArray;

/// A 100 by 100 window of textured squares, each given by its upper left corner, in one batch.
DrawList Squares(std::vector<std::pair<float, float>> corners, float size = 10) {
    DrawList frame{.width = 100, .height = 100, .background = {0, 0, 0, 255}, .vertices = {}, .batches = {}};
    for (const auto& [x, y] : corners) {
        const Platform::Pixel white{255, 255, 255, 255};
        // Texture coordinates stop at 0.5, so a square shows only the upper left quarter of its
        // texture: of one 16 texels across, texels 0 to 8.
        const Platform::Vertex a{x, y, white, 0, 0}, b{x + size, y, white, 0.5f, 0}, c{x, y + size, white, 0, 0.5f},
            d{x + size, y + size, white, 0.5f, 0.5f};
        // Two triangles make a square, so each corner given adds six vertices, in the order of the
        // corners.
        frame.vertices.insert(frame.vertices.end(), {a, b, c, b, d, c});
    }
    frame.batches.push_back({7, {0, 0, 100, 100}, static_cast<int>(frame.vertices.size())});
    return frame;
}

TEST(FrameDamage, CoversWhatAppearedMovedChangedOrWent) {
    const DrawList three = Squares({{0, 0}, {40, 40}, {80, 80}});
    const PixelRect window{0, 0, 100, 100};
    struct Case {
        const char* what;
        DrawList next;
        FrameDamage::TextureChanges textures;
        std::vector<PixelRect> damage;
    };
    // Worked through for the square moved by half a pixel: old and new together span x 40 to 50.5,
    // which rounds out to 40 to 51 and widens to 39 to 52, so 13 wide. At the window's edge the
    // widening is cut off, so the square moved from 0 to 1 gives x 0 to 12. A rewritten texel at 6
    // lies within the shown 0 to 8 and damages every square whole, while texels from 12 on damage
    // none.
    const std::vector<Case> cases{
        {"nothing", three, {}, {}},
        // Rounded outward and a pixel wider, for smoothed edges.
        {"one moved by part of a pixel", Squares({{0, 0}, {40.5f, 40}, {80, 80}}), {}, {{39, 39, 13, 12}}},
        {"one came between", Squares({{0, 0}, {20, 20}, {40, 40}, {80, 80}}), {}, {{19, 19, 12, 12}}},
        {"one went", Squares({{0, 0}, {80, 80}}), {}, {{39, 39, 12, 12}}},
        {"two far apart moved", Squares({{1, 0}, {40, 40}, {81, 80}}), {}, {{0, 0, 12, 11}, {79, 79, 13, 12}}},
        {"the texels that all show were drawn again",
         three,
         {{7, {16, 16, {{6, 6, 1, 1}}}}},
         {{0, 0, 11, 11}, {39, 39, 12, 12}, {79, 79, 12, 12}}},
        {"texels that none shows were drawn again", three, {{7, {16, 16, {{12, 12, 4, 4}}}}}, {}},
        {"most of the window changed", Squares({{0, 0}, {40, 40}, {80, 80}}, 70), {}, {window}},
        {"the window changed size",
         [&] {
             DrawList larger = three;
             larger.width = 120;
             return larger;
         }(),
         {},
         {{0, 0, 120, 100}}},
    };
    for (const Case& test : cases) {
        // ElementsAreArray compares in order, so the order in which Between returns its areas is
        // part of what is expected.
        EXPECT_THAT(FrameDamage::Between(three, test.next, test.textures), ElementsAreArray(test.damage)) << test.what;
    }
}

TEST(FrameDamage, AChangeOfColourDamagesOnlyWhereItsTextureIsNotClear) {
    const DrawList one = Squares({{0, 0}, {40, 40}});
    DrawList dimmed = one;
    // The first six vertices are the square at 0, 0; the one at 40, 40 stays as it was and must
    // add no damage.
    for (size_t vertex = 0; vertex < 6; ++vertex) dimmed.vertices[vertex].color = {128, 128, 128, 128};
    // The square shows the first half of a texture four blocks across, two blocks each way.
    constexpr int block = FrameDamage::Coverage::Block, side = 4 * block;
    const auto coverage = [](std::vector<std::pair<int, int>> lit) {
        Platform::Picture picture{side, side, std::vector<Platform::Pixel>(side * side, Platform::Pixel{0, 0, 0, 0})};
        for (const auto& [x, y] : lit) picture.pixels[static_cast<size_t>(y) * side + x] = {9, 9, 9, 9};
        return FrameDamage::Coverages{{7, FrameDamage::Coverage::Of(picture)}};
    };
    const PixelRect square{0, 0, 11, 11};
    EXPECT_THAT(FrameDamage::Between(one, dimmed, {}), ElementsAreArray({square}));
    EXPECT_THAT(FrameDamage::Between(one, dimmed, {}, coverage({})), ElementsAreArray(std::vector<PixelRect>{}));
    // This lit texel is in the texture's last block, beyond the half that the square shows, so it
    // brings no damage.
    EXPECT_THAT(FrameDamage::Between(one, dimmed, {}, coverage({{side - 4, side - 4}})),
                ElementsAreArray(std::vector<PixelRect>{}));
    // A lit texel in the lower right block shown: that quarter of the square, a texel and a pixel wider.
    EXPECT_THAT(FrameDamage::Between(one, dimmed, {}, coverage({{block + 4, block + 4}})),
                ElementsAreArray({PixelRect{3, 3, 8, 8}}));
}

TEST(FrameDamage, WhatChangesUnderAnOpaquePictureDrawnOverItIsNoDamage) {
    // A small square under a large one, both showing texels 0 to 32 of 64 across.
    DrawList under = Squares({{10, 10}});
    // As a picture is drawn: a fan about its first corner.
    const Platform::Pixel white{255, 255, 255, 255};
    const Platform::Vertex a{0, 0, white, 0, 0}, b{40, 0, white, 0.5f, 0}, c{40, 40, white, 0.5f, 0.5f},
        d{0, 40, white, 0, 0.5f};
    const DrawList over{.width = 100, .height = 100, .background = {}, .vertices = {a, b, c, a, c, d}, .batches = {}};
    const auto frame = [&](Platform::Pixel color) {
        // The large square's vertices follow the small one's, so it is drawn on top. Only the
        // small square takes the given colour; the large one is the same in both frames.
        DrawList frame = under;
        for (Platform::Vertex& vertex : frame.vertices) vertex.color = color;
        frame.vertices.insert(frame.vertices.end(), over.vertices.begin(), over.vertices.end());
        // The one batch must count the added vertices too, or the large square would belong to no
        // batch.
        frame.batches[0].vertexCount = static_cast<int>(frame.vertices.size());
        return frame;
    };
    const auto coverage = [](uint8_t alpha) {
        Platform::Picture picture{64, 64,
                                  std::vector<Platform::Pixel>(64 * 64, Platform::Pixel{alpha, alpha, alpha, alpha})};
        return FrameDamage::Coverages{{7, FrameDamage::Coverage::Of(picture)}};
    };
    const DrawList bright = frame({255, 255, 255, 255}), dim = frame({90, 90, 90, 90});
    // At alpha 255 the large square hides the change completely. At 200 it lets some through, so
    // the small square, from 10 to 20, is damaged from 9 to 21.
    EXPECT_THAT(FrameDamage::Between(bright, dim, {}, coverage(255)), ElementsAreArray(std::vector<PixelRect>{}));
    EXPECT_THAT(FrameDamage::Between(bright, dim, {}, coverage(200)), ElementsAreArray({PixelRect{9, 9, 12, 12}}));
}

TEST(FrameDamage, APicturesBlocksAreFilledWhereAnyTexelIsNotClearAndOpaqueWhereAllAre) {
    // Blocks cut by the picture's right and lower edges count only the texels inside it.
    constexpr int block = FrameDamage::Coverage::Block;
    struct Case {
        const char* what;
        Platform::Pixel texel;
        int x, y;
    };
    // With three columns of blocks, the texels fall in blocks 1, 5 and 3. The second is the
    // picture's very last texel, in the corner block that is only 5 by 6 texels. Colour without
    // alpha still counts as filled, because with colours already multiplied by alpha it adds light
    // to what lies below.
    const std::vector<Case> cases{
        {"a texel of colour alone", {0, 0, 9, 0}, block + 1, 3},
        {"a texel of alpha alone", {0, 0, 0, 1}, 2 * block + 4, block + 4},
        {"an opaque texel", {1, 2, 3, 255}, 0, block},
    };
    const int width = 2 * block + 5, height = block + 6, columns = 3;
    for (const Case& test : cases) {
        // All clear but one texel; then all opaque but that one, made clear.
        Platform::Picture clear{width, height, std::vector<Platform::Pixel>(width * height, Platform::Pixel{})};
        clear.pixels[static_cast<size_t>(test.y) * width + test.x] = test.texel;
        Platform::Picture opaque{width, height,
                                 std::vector<Platform::Pixel>(width * height, Platform::Pixel{5, 5, 5, 255})};
        opaque.pixels[static_cast<size_t>(test.y) * width + test.x] = {};
        const FrameDamage::Coverage one = FrameDamage::Coverage::Of(clear), all = FrameDamage::Coverage::Of(opaque);
        // Three columns by two rows. The loop below indexes all four lists by this size, so a
        // wrong count has to end the test here.
        ASSERT_EQ(one.filled.size(), 6u);
        for (size_t index = 0; index < one.filled.size(); ++index) {
            const bool holds = index == static_cast<size_t>(test.y / block * columns + test.x / block);
            EXPECT_EQ(one.filled[index], holds) << test.what << ", block " << index;
            // Even the block with the opaque texel is not opaque, since its other texels are
            // clear. In the same way, one clear texel leaves its block filled but no longer
            // opaque.
            EXPECT_FALSE(one.opaque[index]) << test.what << ", block " << index;
            EXPECT_TRUE(all.filled[index]) << test.what << ", block " << index;
            EXPECT_EQ(all.opaque[index], !holds) << test.what << ", block " << index;
        }
    }
}

TEST(FrameDamage, KeepsToAFewAreas) {
    std::vector<std::pair<float, float>> before, after;
    for (int square = 0; square < 40; ++square) {
        // Eight columns 12 pixels apart and five rows 20 apart. A 3 pixel square moved by a
        // quarter is damaged from x - 1 to x + 5, so no two of the 40 areas touch.
        const auto x = static_cast<float>(square % 8 * 12), y = static_cast<float>(square / 8 * 20);
        before.emplace_back(x, y);
        after.emplace_back(x + 0.25f, y);
    }
    const std::vector<PixelRect> damage = FrameDamage::Between(Squares(before, 3), Squares(after, 3), {});
    // How the areas are joined is left open; only their number is bounded, and there must be some.
    EXPECT_LE(damage.size(), FrameDamage::MostAreas);
    EXPECT_FALSE(damage.empty());
}

}  // namespace
