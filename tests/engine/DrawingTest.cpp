/*
 * Draws small scenes and checks the result in one of two ways. Shoot saves a screenshot and reads
 * it back so that At can pick out single pixels, while Vertices paints the stage into a list and
 * looks at the geometry without a picture. Points are in canvas units with the origin in the
 * middle and y upwards. Every test shares the fixture's black backdrop, which Vertices switches
 * off for as long as it paints.
 */
#include "engine/text/Text.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Stage.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using Platform::Pixel;
using testing::ElementsAre;

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1};

// Allows each channel to be off by 2 for rounding in blending; alpha is not compared.
MATCHER_P3(IsColor, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

struct CutOut : Image {
    bool DrawsOutsideMasks() const override { return true; }
};

/// On black, in a small window.
class Drawing : public Testing::EngineTest {
protected:
    // At 480 by 270 one pixel spans four canvas units, which keeps screenshots small. The members
    // are made before this body runs, so stretching the backdrop here replaces the 400 by 400 that
    // Square gave it.
    Drawing() {
        app.Resize({480, 270});
        backdrop.Owner().Stretched();
    }

    template <class Kind = Image>
    static Kind& Square(Object& object, Color tint) {
        Kind& image = object.Sized(400, 400).Add<Kind>();
        image.Solid = true;
        image.Tint = tint;
        return image;
    }

    // A failed ASSERT leaves this function but not the calling test, which would go on with the
    // previous shot.
    void Shoot() {
        ASSERT_TRUE(app.SaveScreenshot(folder.Path() / "shot.png"));
        shot = game.Graphics.ReadPicture(folder.Path() / "shot.png").value();
    }

    // Rows run from the top, so y turns over on the way. In the small window (-600, 0) becomes
    // pixel (90, 135), at index 135 * 480 + 90 = 64890. A point outside the window throws.
    Pixel At(float x, float y) const {
        const Vec2 pixel = app.Screen.CanvasToPixels()({x, y});
        return shot.pixels.at(static_cast<int>(pixel.y) * shot.width + static_cast<int>(pixel.x));
    }

    /// Everything but the backdrop.
    std::vector<Platform::Vertex> Vertices() {
        Platform::DrawList frame;
        backdrop.SetEnabled(false);
        Stage(Stage::For::Drawing).Paint(frame);
        backdrop.SetEnabled(true);
        return frame.vertices;
    }

    Image& backdrop = Square(Make(), Black);
    Testing::TemporaryFolder folder;
    Platform::Picture shot;
};

TEST_F(Drawing, OnlyAChangedFrameIsShown) {
    Text& label = Make().Sized(400, 100).Add<Text>().Set("1");
    EXPECT_TRUE(app.Draw());
    game.Wait(0.1);
    // Setting the text it already has must not count as a change; the forced draw below is shown
    // all the same.
    label.Set("1");
    EXPECT_FALSE(app.Draw());
    EXPECT_TRUE(app.Draw(true));
    label.Set("2");
    EXPECT_TRUE(app.Draw());
    app.Resize({320, 200});
    EXPECT_TRUE(app.Draw());
}

TEST_F(Drawing, LayersGroupsAndButtonsShapeWhatIsUnderThem) {
    Square(Make().At(-600, 0), Red).Owner().Add<SortingLayer>(1);
    // Made later and overlapping the red square from -100 to 200, this one would cover it at
    // (-600, 0) if the red had no higher layer.
    Square(Make().At(-600, 100), Green);
    Object& faded = Make();
    faded.Add<CanvasGroup>().Alpha = 0.5f;
    Square(faded.AddChild("child"), Red.WithAlpha(0.5f));
    Square(Make().At(600, 0), Red).Owner().Add<Button>().Interactable = false;
    Shoot();

    EXPECT_THAT(At(-600, 0), IsColor(255, 0, 0));
    EXPECT_THAT(At(-600, 250), IsColor(0, 255, 0));
    // Half the group's alpha times half the tint's leaves a quarter of red: 255 / 4 is about 64.
    EXPECT_THAT(At(0, 0), IsColor(64, 0, 0));
    // Red turns to a grey of equal channels once its button cannot be used.
    EXPECT_THAT(At(600, 0), IsColor(57, 57, 57));
}

TEST_F(Drawing, ClipsNestAndASortingLayerEscapesThem) {
    Object& outer = Make().Sized(200, 1000);
    Object& inner = outer.AddChild("inner").At(0, 100).Sized(1000, 200);
    // A quarter of a pixel wide, so the clip may round to nothing; its child must still stay
    // hidden rather than go unclipped.
    Object& sliver = Make().At(600, 0).Sized(1, 400);
    for (Object* each : {&outer, &inner, &sliver}) each->Add<ClipRect>();
    Square(inner.AddChild("clipped"), Red);
    Square(inner.AddChild("lifted").At(-600, 0), Green).Owner().Add<SortingLayer>(1);
    Square(sliver.AddChild("hidden"), Red);
    Shoot();

    // The clips overlap from -100 to 100 across and from 0 to 200 up, and this point lies just
    // inside that corner. Of the three below, the first is outside the outer clip, the second
    // outside the inner one, and the third is on the sliver's child.
    EXPECT_THAT(At(90, 190), IsColor(255, 0, 0));
    EXPECT_THAT((std::array{At(110, 100), At(0, -10), At(700, 0)}), testing::Each(IsColor(0, 0, 0)));
    EXPECT_THAT(At(-600, 0), IsColor(0, 255, 0));
}

TEST_F(Drawing, FillsCoverTheirPart) {
    Image& image = Square(Make(), Red);
    const struct {
        Image::Fill method;
        float amount;
        const char* clockwiseFromOneOClock;
    } cases[] = {{Image::Fill::LeftToRight, 0.3f, ".....##."},
                 {Image::Fill::BottomToTop, 0.3f, "...##..."},
                 {Image::Fill::Clockwise, 0, "........"},
                 {Image::Fill::Clockwise, 0.375f, "###....."},
                 {Image::Fill::Clockwise, 0.875f, "#######."}};
    for (const auto& [method, amount, expected] : cases) {
        image.FillMethod = method;
        image.FillAmount = amount;
        Shoot();
        std::string covered;
        // Eight points on a circle of 150, clockwise from 67.5 degrees in steps of 45, all lie
        // between the edges that the fills produce. A clockwise fill starts at the top: 0.375 is
        // 135 degrees and takes in the first three points, 0.875 is 315 and leaves out the last.
        for (float degrees = 67.5f; covered.size() < 8; degrees -= 45) {
            const Vec2 point = Vec2::Direction(degrees) * 150;
            covered += At(point.x, point.y).r > 0 ? '#' : '.';
        }
        EXPECT_EQ(covered, expected);
    }
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBordersUntilThereIsNoRoomForThem) {
    app.Resize(Screen::Reference);
    const Sprite panel("kit/panel");
    const auto [left, top, right, bottom] = panel.Slice();
    Object& object = Make().Docked(Anchor::TopLeft).Add<Image>(panel).Owner();
    // Gathers the distinct positions of the vertices along one axis, sorted by the set, so a
    // sliced sprite yields its two edges and the two lines between border and middle.
    const auto cuts = [&](float Platform::Vertex::*axis) {
        std::set<float> all;
        for (const Platform::Vertex& vertex : Vertices()) all.insert(std::round(vertex.*axis));
        return all;
    };

    object.Sized(1000, 600);
    EXPECT_THAT(cuts(&Platform::Vertex::x), ElementsAre(0, left, 1000 - right, 1000));
    EXPECT_THAT(cuts(&Platform::Vertex::y), ElementsAre(0, top, 600 - bottom, 600));
    // Half the height that the borders need halves them on both axes, so the cuts across move too
    // although there is width to spare.
    object.Sized(1000, (top + bottom) / 2);
    EXPECT_THAT(cuts(&Platform::Vertex::x), ElementsAre(0, left / 2, 1000 - right / 2, 1000));
}

TEST_F(Drawing, AShineLightensABandWithinTheImage) {
    Image& image = Square(Make(), Color::Grey(100));
    image.Shine = 0.5f;
    image.ShineAngle = 0;
    Shoot();
    // The middle of the band is about halfway from 100 to white: 100 + 155 / 2 = 177.5. The other
    // two points show that the band is narrow and that nothing is lit beyond the image's edge at
    // 200.
    EXPECT_THAT(At(0, 0), IsColor(178, 178, 178));
    EXPECT_THAT(At(150, 0), IsColor(100, 100, 100));
    EXPECT_THAT(At(0, 220), IsColor(0, 0, 0));
}

TEST_F(Drawing, ACutOutLeavesHolesAtLiveMasksAndCoversTheRestOnce) {
    Square<CutOut>(Make(), Red.WithAlpha(0.5f)).Owner().Stretched();
    Make().At(-500, 0).Sized(400, 400).Add<Mask>();
    Make().At(500, 0).Sized(400, 400).Add<Mask>().Shape = Mask::Form::Rectangle;
    Make().Sized(400, 400).Add<Mask>().SetEnabled(false);
    game.Frame();
    Shoot();

    // The first mask is round: 180 straight up from its centre is a hole, but its corner at (-680,
    // 180) is not. The rectangle is open right into its corner, and the disabled mask in the
    // middle cuts nothing.
    EXPECT_THAT((std::array{At(-500, 0), At(-500, 180), At(680, 180)}), testing::Each(IsColor(0, 0, 0)));
    EXPECT_THAT((std::array{At(0, 0), At(-680, 180), At(720, 0)}), testing::Each(IsColor(128, 0, 0)));
    // Half red over black gives 128; anywhere painted twice would reach about 191.
    EXPECT_LE(std::ranges::max(shot.pixels, {}, &Pixel::r).r, 129);
}

TEST_F(Drawing, LettersLieOverTheirOutlineAndThatOverTheirShadow) {
    const Font font{.top = White,
                    .bottom = Red,
                    .outline = 0.05f,
                    .outlineColor = Green,
                    .shadow = 0.1f,
                    .shadowColor = Color::Hex(0x0000ff)};
    Text& label = Make().Stretched().Add<Text>(TextStyle{.font = font, .size = 800}).Set("I");
    Shoot();
    // Red is full in both White and Red, so the gradient shows in green alone, which fades from
    // top to bottom.
    EXPECT_EQ(At(0, 0).r, 255);
    EXPECT_GT(At(0, 250).g, 220);
    EXPECT_LT(At(0, -250).g, 35);
    // The outline reaches out above and below alike, while the shadow shows below and not above.
    EXPECT_THAT((std::array{At(0, 305), At(0, -305)}), testing::Each(IsColor(0, 255, 0)));
    EXPECT_THAT(At(0, -365), IsColor(0, 0, 255));
    EXPECT_THAT(At(0, 365), IsColor(0, 0, 0));

    const auto resting = Vertices();
    label.PunchCharacter(0, {0, 50}, 0.5f, {.vibrato = 1});
    game.Wait(0.2);
    // The punch goes upwards, which is a smaller y in the list. The last vertex belongs to the
    // letter itself, since that is drawn over outline and shadow.
    EXPECT_LT(Vertices().back().y, resting.back().y);
    game.Wait(0.3);
    EXPECT_EQ(Vertices(), resting);
}

TEST_F(Drawing, ParticlesBurstStreamAndDieOut) {
    ParticleSystem& sparks = Make().Add<ParticleSystem>();
    sparks.Sprites = {Sprite("kit/spark")};
    sparks.Burst = 5;
    sparks.Rate = 10;
    sparks.Lifetime = {1, 1};
    sparks.Play();
    game.Wait(0.55);
    // Five at once and five more in 0.55 seconds at ten a second, six vertices apiece. Waiting a
    // little past 0.5 keeps the count clear of the moment when one is due.
    EXPECT_EQ(Vertices().size(), 10u * 6);

    sparks.Stop();
    game.Wait(0.5);
    // Stopping ends the stream but lets living particles finish: at 1.05 seconds the burst has
    // outlived its second and the five streamed ones have not.
    EXPECT_EQ(sparks.ParticleCount(), 5u);
    sparks.Owner().SetActive(false);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
}

TEST_F(Drawing, AnAnimatorLoopsOrHoldsTheClipThatItsParameterNames) {
    const Sprite first("kit/spark"), second("kit/disc");
    Image& image = Make().Add<Image>();
    Animator& animator = image.Owner().Add<Animator>();
    animator.Clips = {{"mood", 1, {first, second}, 1, true}, {"mood", 2, {first, second}, 1, false}};
    const auto shownAfter = [&](int mood, double seconds) {
        animator.SetInteger("mood", mood);
        game.Wait(seconds);
        return image.Sprite;
    };
    EXPECT_EQ(shownAfter(1, 1.5), second);
    // Naming the same clip again must not restart it, or the first sprite would be back after 0.1
    // seconds.
    EXPECT_EQ(shownAfter(1, 0.1), second);
    // No clip has this value, so the loop runs on: 2.6 seconds into a loop of two is 0.6, within
    // the first sprite.
    EXPECT_EQ(shownAfter(9, 1), first);
    // A clip that does not loop holds its last sprite; looping, it would be at 0.5 and show the
    // first.
    EXPECT_EQ(shownAfter(2, 2.5), second);
}

}  // namespace

TEST_F(Drawing, EachPictureLooksTheSameLoadedWithOthersOrAloneAndAgainOnceReleased) {
    app.Resize(Screen::Reference);
    // Over the largest picture, drawn whole, pictures of kilobytes to megabytes in cells of their own: decoded side
    // by side they are begun by size and finished out of order, yet each must show on its own sprite.
    Make().Stretched().Add<Image>(Sprite("table/room"));
    const std::array names{"lobby/backdrop", "table/felt",        "lobby/card_glow", "wheels/rim_gold",
                           "kit/panel",      "cards/back_london", "chips/10",        "kit/spark"};
    std::vector<std::pair<Image*, Vec2>> images;
    for (size_t index = 0; index < names.size(); ++index) {
        // Four columns 480 apart and two rows. Pictures of 440 by 500 leave gaps, so none reaches
        // into a neighbour's cell.
        const Vec2 at{-720 + 480 * static_cast<float>(index % 4), index < 4 ? 270.f : -270.f};
        images.emplace_back(&Make().At(at.x, at.y).Sized(440, 500).Add<Image>(Sprite(names[index])), at);
    }
    Shoot();
    const Platform::Picture together = shot;

    // The pixels of a cell that differ from the shot of all of them.
    const auto differing = [&](Vec2 at) {
        const Vec2 centre = app.Screen.CanvasToPixels()(at);
        int count = 0;
        for (int y = static_cast<int>(centre.y) - 250; y < static_cast<int>(centre.y) + 250; ++y) {
            for (int x = static_cast<int>(centre.x) - 220; x < static_cast<int>(centre.x) + 220; ++x) {
                count += shot.pixels.at(y * shot.width + x) != together.pixels.at(y * together.width + x);
            }
        }
        return count;
    };
    for (const auto& [alone, at] : images) {
        for (const auto& [image, _] : images) image->SetEnabled(image == alone);
        // Without the release the textures from the first shot would be used again and nothing
        // would be loaded alone.
        app.Sprites.ReleaseTextures();
        Shoot();
        EXPECT_EQ(differing(at), 0) << alone->Sprite.Name();
    }

    for (const auto& [image, _] : images) image->SetEnabled(true);
    app.Sprites.ReleaseTextures();
    Shoot();
    EXPECT_TRUE(shot.pixels == together.pixels);
}
