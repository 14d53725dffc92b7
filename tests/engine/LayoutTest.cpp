/*
 * Checks positions and sizes against hand-worked numbers, first as the window changes and then
 * under a turned, scaled parent. World positions count from the middle of the canvas with y
 * upwards, while pixels count from the top left.
 */
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Layout = Testing::EngineTest;

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

TEST_F(Layout, AnchoredObjectsFollowTheCanvasAsTheWindowChanges) {
    const Object& corner = Make().Docked(Anchor::TopRight).At(-10, -20).Sized(100, 50);
    const Object& sheet = Make().Stretched(10, 20);
    // Match 0 keeps the width at 1920 (768 * 1920 / 1024 = 1440), Match 1 the height at 1080 (1680
    // * 1080 / 720 = 2520). The empty window comes last because it must leave the canvas of the
    // row before.
    const struct {
        Vec2 window;
        float match;
        Vec2 canvas;
    } cases[] = {{{1280, 720}, 0, {1920, 1080}},
                 {{1024, 768}, 0, {1920, 1440}},
                 {{1680, 720}, 1, {2520, 1080}},
                 {{0, 0}, 1, {2520, 1080}}};
    for (const auto& [window, match, canvas] : cases) {
        app.Screen.Match = match;
        app.Resize(window);
        EXPECT_THAT(sheet.Size(), IsAbout(canvas.x - 20, canvas.y - 40));
        EXPECT_THAT(corner.WorldPosition(), IsAbout(canvas.x / 2 - 10, canvas.y / 2 - 20));
        EXPECT_THAT(app.Screen.CanvasToPixels()(canvas / 2), IsAbout(app.Screen.Size.x, 0));
    }
}

TEST_F(Layout, WorldPositionsHoldUnderATurnedAndScaledParent) {
    Object& parent = Make().At(100, 0).Sized(200, 100);
    parent.Rotation = 90;
    parent.Scale = {2, 2};
    Object& child = parent.AddChild("child").Anchored(Anchor::Right).At(10, 0);
    // Half the parent's width plus 10.
    EXPECT_THAT(child.LocalPosition(), IsAbout(110, 0));
    // Doubled to 220, turned upwards and added to the parent's 100.
    EXPECT_THAT(child.WorldPosition(), IsAbout(100, 220));

    child.WorldMove({-30, 40}, 0.1f);
    game.Wait(0.1);
    EXPECT_THAT(child.WorldPosition(), IsAbout(-30, 40));

    // A new parent changes the local position, not the place in the world.
    child.SetParent(Make().Docked(Anchor::BottomLeft).Sized(300, 300));
    EXPECT_THAT(child.WorldPosition(), IsAbout(-30, 40));
    EXPECT_EQ(parent.ChildCount(), 0u);
}

}  // namespace
