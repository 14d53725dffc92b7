/*
 * Tries the small interface widgets one at a time, each on a bare object with just the parts it
 * needs. A test sets the widget's public fields, calls it or changes the screen, lets time or a
 * frame pass, and reads the resulting position, tint, scale or text. Several checks interrupt a
 * running animation on purpose, to show that the latest call decides where it ends.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/shell/LilPopup.h"
#include "game/shell/widgets/CanvasScalerAccordingResolution.h"
#include "game/shell/widgets/CustomToggle.h"
#include "game/shell/widgets/LinkTextClick.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/shell/widgets/ProgressBarAdvance.h"
#include "game/shell/widgets/SaveAreaResponsivity.h"
#include "game/shell/widgets/ScrollrectFade.h"
#include "game/shell/widgets/ScrollrectScaling.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

class Widgets : public Testing::EngineTest {
protected:
    template <class T>
    T& New() {
        return *Make([](Object& object) { object.Add<T>(); }).template Get<T>();
    }

    template <class T>
    T& NewBar() {
        T& bar = New<T>();
        bar.Bar = New<Image>();
        bar.BarSize = 500;
        return bar;
    }
};

TEST_F(Widgets, BarSlidesAlongItsAxesUnclampedAndIsEmptyWithoutAMaximum) {
    auto& bar = NewBar<ProgressBar>();
    const auto slide = [&](double maximum, double current) {
        bar.SetBar(maximum, current);
        game.Wait(0.2);
        return bar.Bar->Owner().AnchoredPosition;
    };
    bar.HorizonatalBar = true;
    // 150 of 100 on a bar of 500 is 1.5 × 500 = 750, past the bar's end.
    EXPECT_EQ(slide(100, 150), (Vec2{750, 0}));
    std::swap(bar.HorizonatalBar, bar.VerticalBar);
    // Only y moves now, to 20 / 100 × 500 = 100; x keeps its 750 from the step before. A maximum
    // of zero then brings y to 0 instead of dividing by it.
    EXPECT_EQ(slide(100, 20), (Vec2{750, 100}));
    EXPECT_EQ(slide(0, 0), (Vec2{750, 0}));
}

TEST_F(Widgets, VipBarCountsForASecondAndStaysWithinItsEnds) {
    auto& bar = NewBar<ProgressBarAdvance>();
    bar.ActualStateText = New<Text>();
    bar.ToNextStateText = New<Text>();
    const struct {
        // The first case ends at 1500 / 5000 × 500 = 150. The second is read halfway through its
        // second, so 901 has counted down to 450 and 1500 - 450 = 1050 are missing, though the bar
        // is already at 0. The third would lie at 750 and is held to 500.
        double maximum, previous, current, seconds;
        float position;
        std::string held, missing;
    } cases[] = {
        {5000, 1000, 1500, 1.05, 150, "Silver 1.50K", "3.50K to Gold"},
        {1500, 901, 0, 0.5, 0, "Bronze 450", "1.05K to Silver"},
        {100, 150, 150, 0.2, 500, "Bronze 150", "1.35K to Silver"},
        {100000, 99000, 100000, 1.05, 500, "Red Diamond 100K", "Top level reached"},
    };
    for (const auto& test : cases) {
        // The method takes the current value before the previous one, the reverse of the table's
        // order. The third case also begins while the second is still counting, and must replace
        // it.
        bar.SetBar(test.maximum, test.current, test.previous);
        game.Wait(test.seconds);
        EXPECT_EQ(bar.Bar->Owner().AnchoredPosition.x, test.position);
        EXPECT_EQ(bar.ActualStateText->Plain(), test.held);
        EXPECT_EQ(bar.ToNextStateText->Plain(), test.missing);
    }

    // A negative value is held to the empty end, and this call leaves the text alone.
    bar.SetActualPoints(100, -5);
    EXPECT_EQ(bar.Bar->Owner().AnchoredPosition.x, 0);
    EXPECT_EQ(bar.ActualStateText->Plain(), "Red Diamond 100K");
}

TEST_F(Widgets, ToggleEndsAsItWasLastTold) {
    auto& toggle = New<CustomToggle>();
    for (Ref<Image>* part : {&toggle.BackgroundHighlight, &toggle.ToggleHighlight, &toggle.Toggle}) {
        *part = New<Image>();
    }
    toggle.LeftMaxPosOfToggle = -30;
    toggle.RightMaxPosOfToggle = 30;
    toggle.SpeedOfAnim = 0.4f;

    toggle.Off();
    game.Wait(0.2);
    EXPECT_EQ(toggle.Toggle->Owner().AnchoredPosition.x, -30);
    // The knob has arrived while the background is still fading, so On comes in the middle of a
    // fade that must not pull the tint down afterwards.
    EXPECT_NEAR(toggle.BackgroundHighlight->Tint.a, 0.25, 0.01);
    toggle.On();
    game.Wait(0.4);
    EXPECT_EQ(toggle.Toggle->Owner().AnchoredPosition.x, 30);
    EXPECT_EQ(toggle.BackgroundHighlight->Tint.a, 1);
    EXPECT_EQ(toggle.ToggleHighlight->Tint.a, 1);
}

TEST_F(Widgets, ListItemsFadeAndShrinkAwayFromTheViewport) {
    Object& content = Make().At(200, 100).AddChild("Content");
    Object& item = content.AddChild("Item");
    item.Add<ScrollrectFade>();
    item.Add<ScrollrectScaling>();
    const struct {
        // Alpha falls by a seventh per world unit on either side: 3.5 gives 0.5 and 5 gives 0.286.
        // Scale falls by a tenth per unit, to 0.5 at a distance of 5, and is 0 beyond that.
        float distance, alpha, scale;
    } cases[] = {{0, 1, 1}, {-3.5, 0.5, 0.65}, {5, 0.286, 0.5}, {5.01, 0.284, 0}, {10, 0, 0}};
    for (const auto& test : cases) {
        content.At(test.distance * WorldUnit, 0);
        game.Frame();
        EXPECT_NEAR(item.Get<CanvasGroup>()->Alpha, test.alpha, 0.001) << test.distance;
        EXPECT_NEAR(item.Scale.y, test.scale, 0.001) << test.distance;
    }
}

TEST_F(Widgets, InterfaceFitsWhenCreatedAndWhenTheScreenChanges) {
    // The screen is set before the widgets exist, so the first checks depend on what they do when
    // created.
    app.Screen.UnsafeLeft = 90;
    app.Resize({2340, 1080});
    New<CanvasScalerAccordingResolution>();
    const Object& panel = New<SaveAreaResponsivity>().Owner();
    EXPECT_EQ(app.Screen.Match, 1);
    EXPECT_EQ(panel.AnchorMin, (Vec2{90.f / 2340, 0}));

    app.Resize({1800, 1000});
    EXPECT_EQ(app.Screen.Match, 0);
    // The 90 unsafe pixels stay the same while the width shrinks, so the anchor becomes 90 / 1800
    // = 0.05.
    EXPECT_EQ(panel.AnchorMin, (Vec2{0.05f, 0}));
}

TEST_F(Widgets, OnlyTheTwoKnownLinksOpenPages) {
    auto& links = New<LinkTextClick>();
    links.URL_TERMS_AND_CONDITIONS = "https://example.com/terms";
    links.URL_PRIVACY_POLICY = "https://example.com/policy";
    Text& text = links.Owner().Sized(1000, 100).Add<Text>();
    text.Set(R"(<link="id1">MMMM</link>MMMM<link="id3">MMMM</link><link="id2">MMMM</link>)");
    game.Frame();
    // The text is four runs of equal width, so their centres lie at -3/8, -1/8, 1/8 and 3/8 of it.
    // The touches meet id1, plain words, id3 and id2, and only the first and last open a page.
    for (const float eighths : {-3, -1, 1, 3}) {
        game.Touch(app.Screen.CanvasToPixels()({text.Extent().x * eighths / 8, 0}));
    }
    EXPECT_THAT(game.Device.OpenedUrls, testing::ElementsAre(links.URL_TERMS_AND_CONDITIONS, links.URL_PRIVACY_POLICY));
}

TEST_F(Widgets, LittleLabelShowsItsTextRisesAndIsGone) {
    Object& label = Make([](Object& object) {
        object.Add<Text>().Tint.a = 0;
        object.Add<LilPopup>();
    });
    // This reference empties when the object is destroyed; after the last wait, the plain one
    // above must not be used.
    const Ref<Object> alive = label;
    label.Get<LilPopup>()->SetPopup("+250");
    game.Wait(0.5);
    EXPECT_EQ(label.Get<Text>()->Plain(), "+250");
    EXPECT_FLOAT_EQ(label.Get<Text>()->Tint.a, 1);
    EXPECT_GT(label.LocalPosition().y, 0);
    game.Wait(0.6);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Game
