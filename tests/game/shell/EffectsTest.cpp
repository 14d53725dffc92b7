/*
 * Drives the looping interface effects and the flying reward icons frame by frame and samples
 * scale, rotation, tint, shine and position at chosen moments. The first fixture puts every effect
 * on one shared element with an image, so a test can see what an effect leaves behind when it is
 * stopped, hidden or loses its target. The second builds a canvas with an icon layer and checks
 * the icons' flight, their callbacks and their sounds. Timings add up across consecutive waits, so
 * changing one wait shifts the checks after it.
 */
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/RotationShineAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/effects/ShineImageAnim.h"
#include "game/shell/effects/SwapAnim.h"
#include "game/shell/effects/WheelLights.h"
#include "game/state/SaveSystem.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

constexpr Vec2 Unscaled{1, 1};

class Effects : public Testing::EngineTest {
protected:
    /// A started component, whose loop is not yet running, with no pause between its cycles.
    template <class Effect>
    Effect& Add() {
        Effect& effect = element.Add<Effect>();
        effect.delayBetweenAnimations = 0;
        game.Frame();
        return effect;
    }

    ScaleAnim& AddPunch() {
        auto& punch = Add<ScaleAnim>();
        punch.speedOfAnim = punch.strength_X = punch.strength_Y = 0.5f;
        return punch;
    }

    bool HappensWithin(double seconds, const std::function<bool()>& condition) {
        // Runs a frame before each check, so a state that has just been set is judged after the
        // effects have had a turn. A false result means that the condition held after none of the
        // frames, which is how tests show that nothing moves.
        for (const double end = app.Time() + seconds; app.Time() < end;) {
            game.Frame();
            if (condition()) return true;
        }
        return false;
    }

    bool ScalesWithin(double seconds) {
        return HappensWithin(seconds, [&] { return element.Scale != Unscaled; });
    }

    // Must stay above `image`, which is added to it during initialisation.
    Object& element = Make();
    Image& image = element.Add<Image>();
};

TEST_F(Effects, PunchWaitsForItsDelaysIgnoresASecondStartAndPlaysOnce) {
    ScaleAnim& punch = AddPunch();
    punch.startDelay = 1;
    punch.StartAnimation();
    game.Wait(0.9);
    punch.StartAnimation();
    // The second start comes at 0.9 s. Nothing may move until 0.9 + 1.55 = 2.45 s, and the peak of
    // 1 + 0.5 is met at about 2.73 s, counted from the first start. A restarted delay would bring
    // the peak later, and a second loop would show in the 5 s watched below.
    EXPECT_FALSE(ScalesWithin(1.55));
    game.Wait(0.28);
    EXPECT_NEAR(element.Scale.x, 1.5, 0.01);
    game.Wait(0.3);
    EXPECT_FALSE(ScalesWithin(5));

    punch.StartAnimation();
    EXPECT_TRUE(ScalesWithin(2.6));
}

TEST_F(Effects, InterruptedPunchLeavesNoSwelling) {
    ScaleAnim& punch = AddPunch();
    punch.speedMod = 0;
    punch.playOnce = false;
    punch.StartAnimation();
    game.Wait(0.25);
    // Stopping doesn't snap the scale back: 0.25 s later it is still near 1.25, and it is 1 after
    // another 0.25 s. Hiding the element, further down, must restore it by the next frame.
    punch.StopAnimation();
    game.Wait(0.25);
    EXPECT_NEAR(element.Scale.y, 1.25, 0.02);
    game.Wait(0.25);
    EXPECT_FALSE(ScalesWithin(2));

    punch.StartAnimation();
    game.Wait(0.25);
    element.SetActive(false);
    EXPECT_FALSE(ScalesWithin(2));
}

TEST_F(Effects, ShakeSwingsThereAndBackAndStopsUpright) {
    auto& shake = Add<ShakeAnim>();
    shake.speedOfAnim = 0.6f;
    shake.strength_Z = 10;
    shake.delayBetweenAnimations = 0.5f;
    shake.playOnce = false;
    shake.StartAnimation();
    game.Frame();
    // Samples at 0.2, 0.4, 0.6 and 0.8 s cover one cycle, which ends upright. The half-second
    // pause then holds it there.
    for (const float angle : {10, -10, 10, 0}) {
        game.Wait(0.2);
        EXPECT_NEAR(element.Rotation, angle, 0.01);
    }

    // Stops in the middle of a swing to the negative side. The 3 s watched afterwards outlast a
    // full cycle and its pause, so a loop still running would be seen.
    ASSERT_TRUE(HappensWithin(1, [&] { return element.Rotation < -5; }));
    shake.StopAnimation();
    game.Wait(0.2);
    EXPECT_FALSE(HappensWithin(3, [&] { return element.Rotation != 0; }));
}

TEST_F(Effects, LightBlinksUntilEveryLoopHasEnded) {
    auto& lights = Add<WheelLights>();
    const auto lit = [&] { return image.Tint.a == 1; };
    const auto dark = [&] { return image.Tint.a == 0; };
    lights.speedOfAnim = 0.2f;
    lights.speedMod = 0;
    lights.playOnce = false;
    EXPECT_TRUE(dark());

    lights.StartAnimation();
    lights.StartAnimation();
    // Two starts make two loops and one stop ends only one of them, so the light goes on blinking
    // until the element is hidden.
    lights.StopAnimation();
    EXPECT_TRUE(HappensWithin(0.3, lit));
    EXPECT_TRUE(HappensWithin(0.3, dark));
    EXPECT_TRUE(HappensWithin(0.3, lit));
    element.SetActive(false);
    EXPECT_TRUE(HappensWithin(0.2, dark));
    EXPECT_FALSE(HappensWithin(2, lit));

    // Started while hidden and again on being shown, it must still obey one stop.
    lights.autoStart = true;
    lights.StartAnimation();
    element.SetActive(true);
    EXPECT_TRUE(HappensWithin(0.3, lit));
    lights.StopAnimation();
    EXPECT_FALSE(HappensWithin(2, lit));
}

TEST_F(Effects, SweepCrossesTheImageEvenlyAndRestartsFromItsEdge) {
    auto& shine = Add<RotationShineAnim>();
    shine.speedMod = 0.5f;
    // The second run starts with the first one half-way, at about 0.5. The shine must be back at 0
    // straight after the call, before any frame has run.
    for (int run = 0; run < 2; ++run) {
        shine.StartAnimation();
        EXPECT_EQ(image.Shine, 0);
        game.Wait(0.5);
        EXPECT_NEAR(image.Shine, 0.5, 0.02);
    }
    // Together with the half second above this makes 1.05 s, just past the end of a sweep that
    // takes 1 s at this speed.
    game.Wait(0.55);
    EXPECT_FALSE(HappensWithin(2, [&] { return image.Shine != 0; }));
}

TEST_F(Effects, PulseComesLateInTheSweepAndEndsWithIt) {
    auto& shine = Add<ShineImageAnim>();
    shine.pulseScaleTransform = element;
    shine.StartAnimation();
    EXPECT_FALSE(ScalesWithin(1.45));
    EXPECT_TRUE(ScalesWithin(0.1));
    shine.StopAnimation();
    EXPECT_FALSE(HappensWithin(2, [&] { return element.Scale != Unscaled || image.Shine != 0; }));
}

TEST_F(Effects, SwapGoesRoundItsListAndFinishesAFadeWhenStopped) {
    auto& swap = Add<SwapAnim>();
    swap.ListOfSprite = {Sprite("chips/1"), Sprite("chips/2"), Sprite("chips/3")};
    swap.speedMod = 0.25f;
    swap.playOnce = false;
    swap.StartAnimation();
    // The first change shows entry 0, and after entry 2 the list wraps round. Each change happens
    // with the image faded out, so the exchange itself isn't seen.
    for (const size_t index : {0, 1, 2, 0}) {
        const Sprite before = image.Sprite;
        ASSERT_TRUE(HappensWithin(0.7, [&] { return image.Sprite != before; }));
        EXPECT_EQ(image.Sprite, swap.ListOfSprite[index]);
        EXPECT_NEAR(image.Tint.a, 0, 0.01);
    }

    game.Wait(0.4);
    // Entry 0 is showing and a fade is under way. It must run to its end: entry 1 appears, fully
    // opaque, and no further change follows.
    swap.StopAnimation();
    game.Wait(2);
    EXPECT_EQ(image.Sprite, swap.ListOfSprite[1]);
    EXPECT_EQ(image.Tint.a, 1);
}

TEST_F(Effects, AllOutliveTheirImageAndPulseTarget) {
    Object& target = Make();
    Add<ShineImageAnim>().pulseScaleTransform = target;
    Add<SwapAnim>().pulseScaleTransform = target;
    for (LoopingEffect* effect : std::initializer_list<LoopingEffect*>{
             element.Get<ShineImageAnim>(), element.Get<SwapAnim>(), &Add<ShakeAnim>(), &Add<ShineAnim>()}) {
        effect->playOnce = false;
        effect->StartAnimation();
    }
    game.Wait(0.5);
    // The loops are in mid-run when their image, then the pulse target and at last their own
    // element go. There is nothing to compare: the test passes if the frames run without a crash.
    image.Destroy();
    target.Destroy();
    game.Wait(3);
    element.Destroy();
    game.Wait(1);
}

class Collecting : public Testing::EngineTest {
protected:
    Collecting() {
        Make([](Object& object) { object.Add<SaveSystem>(); });
        Make([](Object& object) { object.Add<SoundManager>(); });
        canvas.AddChild("Screens");
        // The layer is set off from the canvas's origin, so a mix-up of local and world positions
        // would put icons in the wrong place.
        layer = canvas.AddChild("Icons").At(30, 40);
        collect.Canvas = canvas;
        collect.ListVipToAnim = {[](Object& icon) { icon.Tag = "Vip"; }};
    }

    void CollectVip(std::function<void()> callback, int count) {
        collect.AnimateCollect(CollectAnim::animPrefabs::Vip, from, to, &canvas, std::move(callback), count);
    }

    Object& canvas = Make();
    Ref<Object> layer;
    Object& from = Make().At(-500, -300);
    Object& to = Make().At(600, 400);
    CollectAnim& collect = Make().Add<CollectAnim>();
};

TEST_F(Collecting, IconsBurstThenGatherWhereTheTargetHasMoved) {
    int turned = 0;
    std::vector<bool> landed;
    collect.Fly(collect.ListVipToAnim, from, to, 3,
                {.owner = canvas, .turned = [&] { ++turned; }, .landed = [&](bool last) { landed.push_back(last); }});
    ASSERT_EQ(layer->ChildCount(), 3u);
    const Object& icon = layer->Child(0);
    EXPECT_EQ(icon.WorldPosition(), from.WorldPosition());

    to.At(0, 500);
    game.Wait(0.8);
    EXPECT_EQ(turned, 3);
    EXPECT_NE(icon.WorldPosition(), layer->Child(1).WorldPosition());
    EXPECT_TRUE(Rect::Around(from.WorldPosition(), Vec2{2, 2} * WorldUnit).Contains(icon.WorldPosition()));
    // Stops one frame short of landing, at 1.2 s in all, because `icon` refers to an object that
    // is removed on landing. The following frame lands all three, with only the last one flagged
    // as such.
    game.Wait(0.4 - game.FrameTime);
    EXPECT_LT((icon.WorldPosition() - to.WorldPosition()).Length(), 5);
    game.Frame();
    EXPECT_THAT(landed, ElementsAre(false, false, true));
    EXPECT_EQ(layer->ChildCount(), 0u);
}

TEST_F(Collecting, EachCallSoundsOnceAndTheLatestCallbackGetsEveryLanding) {
    int first = 0, second = 0;
    CollectVip([&] { ++first; }, 10);
    EXPECT_EQ(layer->Child(9).Tag, "Vip");
    game.Wait(0.5);
    CollectVip({}, 0);
    collect.AnimateCollect(CollectAnim::animPrefabs::GoldLucky, from, to, nullptr, {});
    CollectVip([&] { ++second; }, 2);
    game.Wait(1.3);
    EXPECT_EQ(first, 0);
    // The first ten icons are still in the air when the last call replaces the callback, so it
    // hears 10 + 2 = 12 landings. The empty callback and the calls in between add none, though
    // each of the four calls plays its sound.
    EXPECT_EQ(second, 12);
    EXPECT_THAT(game.Audio.TimesPlayed, ElementsAre(testing::Pair(testing::_, 4)));
}

TEST_F(Collecting, FlightOutlivesItsEndsAndItsListener) {
    int heard = 0, heardByTheDead = 0;
    CollectVip([&] { ++heard; }, 3);
    collect.Fly(collect.ListVipToAnim, from, to, 3,
                {.owner = from, .turned = [&] { ++heardByTheDead; }, .landed = [&](bool) { ++heardByTheDead; }});
    from.Destroy();
    to.Destroy();
    // The first child belongs to the first flight of three, so two landings remain to be heard.
    // The second flight's owner is gone, which silences its callbacks, but its icons must still be
    // cleared from the layer.
    layer->Child(0).Destroy();
    game.Wait(1.3);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(heardByTheDead, 0);
    EXPECT_EQ(layer->ChildCount(), 0u);
}

}  // namespace
}  // namespace Game
