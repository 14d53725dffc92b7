/*
 * Checks how values move over time: the easing curves, single tweens with delays, loops and kills,
 * and sequences that put tweens on a shared timeline. Tests start a motion on the fixture's
 * object, let game time pass, and compare the field with the value worked out by hand. Callbacks
 * are counted to show that a tween completes once or, when killed, not at all.
 */
#include "engine/motion/Sequence.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class Tweens : public Testing::EngineTest {
protected:
    static constexpr float Close = 0.01f;

    float XAfter(double seconds) {
        game.Wait(seconds);
        return x;
    }
    // Works on any object's tween, as the callback is tied to the fixture's object and counts into
    // one shared total.
    Tween Counted(Tween tween) {
        return tween.Then(&object, [this] { ++completions; });
    }

    Object& object = Make();
    // Bound to the field itself, so tests can also write x in mid-motion. It must be declared
    // after object, which it refers to.
    float& x = object.AnchoredPosition.x;
    int completions = 0;
};

TEST(Eases, RunFromZeroToOneThroughTheirKnownValues) {
    // The Back eases leave the range from 0 to 1 on purpose: InBack first dips to -0.064, and
    // OutBack passes its goal at 1.064.
    const struct {
        Easing ease;
        float atQuarter, atThreeQuarters;
    } cases[] = {{Linear, 0.25f, 0.75f},      {InQuad, 0.0625f, 0.5625f}, {OutQuad, 0.4375f, 0.9375f},
                 {InOutQuad, 0.125f, 0.875f}, {OutCubic, 0.578f, 0.984f}, {InOutSine, 0.146f, 0.854f},
                 {InBack, -0.064f, 0.183f},   {OutBack, 0.817f, 1.064f},  {InOutBack, -0.1f, 1.1f}};
    for (const auto& [ease, atQuarter, atThreeQuarters] : cases) {
        EXPECT_THAT((std::array{ease(0), ease(0.25f), ease(0.75f), ease(1)}),
                    testing::Pointwise(testing::FloatNear(0.001f), std::array{0.f, atQuarter, atThreeQuarters, 1.f}));
    }
}

TEST_F(Tweens, StartFromTheValueAtTheEndOfTheDelayAndCompleteOnceOnTime) {
    Counted(object.MoveX(200, 1).Delay(0.5f));
    EXPECT_EQ(XAfter(0.25), 0);
    x = 100;
    // One second in, the half-second delay is over and the tween is halfway. The default ease has
    // covered 0.75 by then: 100 + 0.75 * 100 = 175, counted from the 100 written during the delay.
    EXPECT_NEAR(XAfter(0.75), 175, Close);
    game.Wait(0.5 - game.FrameTime);
    EXPECT_EQ(completions, 0);
    game.Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(XAfter(1), 200);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, Loop) {
    // The count includes the first lap. After 1.25 seconds a restarting loop is at 25 and a yoyo
    // is on its way back at 75. At 4.25 the counted loops rest where their last lap ended, and the
    // endless one is a quarter into its fifth.
    const struct {
        int count;
        Loop kind;
        float inSecondLap, afterFourLaps;
    } cases[] = {{2, Loop::Restart, 25, 100},
                 {2, Loop::Yoyo, 75, 0},
                 {3, Loop::Yoyo, 75, 100},
                 {Tween::Forever, Loop::Yoyo, 75, 25}};
    for (const auto& [count, kind, inSecondLap, afterFourLaps] : cases) {
        x = 0;
        object.MoveX(100, 1).Ease(Linear).Loops(count, kind);
        EXPECT_NEAR(XAfter(1.25), inSecondLap, Close);
        EXPECT_NEAR(XAfter(3), afterFourLaps, Close);
    }
}

TEST_F(Tweens, KillsStopWhatTheyNameWithoutCallbacks) {
    const Tween named = Counted(object.MoveX(100, 1).Ease(Linear).Id("named"));
    const Tween plain = Counted(Make().MoveY(100, 1));
    const Tween lasting = Counted(object.ScaleTo(2, 1).Lasting());
    game.Wait(0.5);

    Tween::KillById("named");
    // Kills only the tweens of a new object that has none, so plain must live on.
    Make().KillTweens();
    EXPECT_FALSE(named.IsActive());
    EXPECT_TRUE(plain.IsActive());
    Tween::KillAll();
    EXPECT_FALSE(plain.IsActive());
    EXPECT_TRUE(lasting.IsActive());
    EXPECT_NEAR(XAfter(1), 50, Close);
    // Only the lasting tween survives KillAll and runs to its end.
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ALaterTweenTakesOverOnlyItsOwnFieldsAndBreaksNoChain) {
    Counted(object.Move({100, 100}, 1));
    game.Wait(0.25);
    // Takes x from the running Move, which still brings y to 100 and calls its callback.
    object.MoveX(-50, 0.25f);
    EXPECT_EQ(XAfter(1), -50);
    EXPECT_EQ(object.AnchoredPosition.y, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AMotionStartedAfreshBeginsWhereItWasPut) {
    object.MoveX(1000, 10);
    game.Wait(1);
    x = 0;
    object.MoveX(100, 1).Ease(Linear);
    EXPECT_NEAR(XAfter(0.5), 50, Close);

    // A tween of no length puts x at -100 at once, and the next one starts from there: halfway to
    // 0 is -50.
    object.MoveX(-100, 0);
    object.MoveX(0, 1).Ease(Linear);
    EXPECT_NEAR(XAfter(0.5), -50, Close);
}

TEST_F(Tweens, APunchComesToRestWhereTheFieldWouldHave) {
    // Punches a scale already in motion. The rest must be where the interrupted tween was heading,
    // not the passing value at which the punch caught it.
    const auto restAfterPunching = [&](Tween interrupted) {
        game.Wait(0.1);
        EXPECT_TRUE(interrupted.IsActive());
        EXPECT_NE(object.Scale.x, 1);
        object.PunchScale({0.3f, 0.3f}, 0.5f);
        game.Wait(1);
        return object.Scale.x;
    };
    EXPECT_EQ(restAfterPunching(object.PunchScale({0.3f, 0.3f}, 0.5f)), 1);
    EXPECT_EQ(restAfterPunching(object.ScaleTo(2, 1).Loops(Tween::Forever, Loop::Yoyo)), 1);
    // Comes last because it leaves the scale at 2, while the cases before it start from 1 and
    // return there.
    EXPECT_EQ(restAfterPunching(object.ScaleTo(2, 1)), 2);
}

TEST_F(Tweens, ASequenceRunsItsMembersInTurnAndEndsAfterTheLast) {
    Sequence sequence(object);
    // The timeline: x to 100 in 0 to 1, a pause until 1.5, and x back to 0 by 2.5. Join starts y
    // together with the last appended member, at 1.5, and Insert puts the turn at 0.25 to 0.5.
    sequence.Append(object.MoveX(100, 1)).Wait(0.5f).Append(object.MoveX(0, 1).Ease(Linear));
    sequence.Join(object.MoveY(10, 0.5f)).Insert(0.25f, object.RotateTo(90, 0.25f));
    float xAtTheEnd = -1;
    // The callback runs after the last member has written its final 0. The 7 it leaves in x shows
    // that nothing writes the field afterwards.
    sequence.Whole().Then(&object, [&] { xAtTheEnd = std::exchange(x, 7); });

    EXPECT_EQ(XAfter(1.25), 100);
    EXPECT_EQ(object.Rotation, 90);
    EXPECT_EQ(object.AnchoredPosition.y, 0);
    EXPECT_NEAR(XAfter(0.75), 50, Close);
    EXPECT_EQ(object.AnchoredPosition.y, 10);
    EXPECT_EQ(XAfter(0.5), 7);
    EXPECT_EQ(xAtTheEnd, 0);
}

TEST_F(Tweens, KillingASequenceKillsItsMembers) {
    Sequence sequence(object);
    sequence.Append(object.MoveX(100, 1).Ease(Linear)).Append(Counted(Make().MoveX(1, 1)));
    game.Wait(0.5);
    Counted(sequence.Whole()).Kill();
    EXPECT_NEAR(XAfter(2), 50, Close);
    // Neither the second member, which had not begun, nor the whole reports completion.
    EXPECT_EQ(completions, 0);
}

}  // namespace
