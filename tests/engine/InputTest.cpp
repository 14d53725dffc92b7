/*
 * Sends raw touches, wheel notches and typed text through the engine and checks who reacts. The
 * buttons of the Touches fixture append their names to one string, which ClickedAt and the tests
 * empty as they read it. Scrolling and Typing build on that fixture with a scroll view and a text
 * field. Pushed events wait in the queue until a frame runs, so tests can put several into one
 * frame or spread them out.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchReceiver.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Kind = Platform::InputEvent::Kind;

class Touches : public Testing::EngineTest {
protected:
    Button& AddButton(Object& parent, const std::string& name) {
        Button& button = parent.AddChild(name).Sized(200, 200).Add<Button>();
        button.OnClick.Add(&button, [this, name] { clicks += name; });
        return button;
    }

    Vec2 Pixel(Vec2 point) const { return app.Screen.CanvasToPixels()(point); }
    void Send(Kind kind, Vec2 point) {
        app.Input.Push({kind, Pixel(point).x, Pixel(point).y});
        game.Frame();
    }
    // Empties the record as it returns it, so one touch does not show up in the next check.
    std::string ClickedAt(Vec2 point) {
        game.Touch(Pixel(point));
        return std::exchange(clicks, {});
    }

    std::string clicks;
};

TEST_F(Touches, GoToTheFrontMostTargetThatTakesThem) {
    struct Parts {
        CanvasGroup& group;
        Button& front;
        Object& back;
    };
    // The front button sits in the group and covers the back one. An empty name means that the
    // front still swallows the touch without a click; "back" means that it lets the touch through.
    // The last two cases give a button its own receiver: that opens the back one under a closed
    // parent, but does not shield the front one from a group that lets touches through.
    const struct {
        const char *what, *clicked;
        void (*change)(Parts);
    } cases[] = {
        {"plain", "front", [](Parts) {}},
        {"inactive", "back", [](Parts p) { p.group.Owner().SetActive(false); }},
        {"scaled to nothing", "back", [](Parts p) { p.group.Owner().Scale = {}; }},
        {"switched off", "", [](Parts p) { p.front.Interactable = false; }},
        {"group switched off", "", [](Parts p) { p.group.Interactable = false; }},
        {"group lets through", "back", [](Parts p) { p.group.BlocksTouches = false; }},
        {"group faded", "back", [](Parts p) { p.group.Alpha = 0; }},
        {"own image faded", "back", [](Parts p) { p.front.Owner().Add<Image>().Tint.a = 0; }},
        {"hidden but touchable", "front", [](Parts p) { p.group.Alpha = 0, p.group.TouchableWhenClear = true; }},
        {"clear overlay", "front", [](Parts p) { p.group.Alpha = 0, p.front.CatchesWhenClear = true; }},
        {"higher layer", "back", [](Parts p) { p.back.Add<SortingLayer>(1); }},
        {"closed receiver", "back", [](Parts p) { p.group.Owner().Add<TouchReceiver>().Open = false; }},
        {"own receiver under a closed one", "back",
         [](Parts p) { p.back.Parent()->Add<TouchReceiver>().Open = false, p.back.Add<TouchReceiver>(); }},
        {"own receiver in a group that lets through", "back",
         [](Parts p) { p.group.BlocksTouches = false, p.front.Owner().Add<TouchReceiver>(); }},
    };
    for (const auto& [what, clicked, change] : cases) {
        Object& screen = Make();
        Object& back = AddButton(screen, "back").Owner();
        CanvasGroup& group = screen.AddChild("group").Add<CanvasGroup>();
        change({group, AddButton(group.Owner(), "front"), back});

        // The list of usable controls has to agree with what a real touch reaches.
        EXPECT_EQ(game.Controls(), *clicked ? std::vector<std::string>{clicked} : std::vector<std::string>{}) << what;
        EXPECT_EQ(ClickedAt({}), clicked) << what;
        screen.Destroy();
    }
}

TEST_F(Touches, HitTheTurnedRectangleInAnyWindow) {
    app.Resize({960, 720});
    AddButton(Make().At(500, 300), "diamond").Owner().Rotation = 45;
    // Given in pixels, so the conversion is tested as well. At two canvas units a pixel this is
    // 130 to the right of the centre: beyond the upright square's 100, but within the 141 that a
    // corner of the turned one reaches.
    game.Touch({480 + 315, 360 - 150});
    EXPECT_EQ(std::exchange(clicks, {}), "diamond");
    // Offset by 90 both ways, this would hit the upright square, but lies 127 out along the
    // diagonal, where the turned one ends at 100.
    EXPECT_EQ(ClickedAt({590, 390}), "");
}

TEST_F(Touches, APressIsNoTapIfSomethingComesBetween) {
    // Between press and release the button is moved away, switched off, destroyed, covered by a
    // new one, or the app is paused and resumed. The popup must not click either, as the press was
    // not its own.
    const std::function<void(Button&)> interruptions[] = {
        [](Button& button) { button.Owner().At(500, 0); },
        [](Button& button) { button.Interactable = false; },
        [](Button& button) { button.Owner().Destroy(); },
        [&](Button& button) { AddButton(button.Owner(), "popup"); },
        [&](Button&) { app.SetPaused(true), app.SetPaused(false); },
    };
    for (const auto& interrupt : interruptions) {
        Object& screen = Make();
        Button& button = AddButton(screen, "button");
        Send(Kind::TouchDown, {});
        interrupt(button);
        game.Frame();
        Send(Kind::TouchUp, {});
        EXPECT_EQ(clicks, "") << &interrupt - interruptions;
        screen.Destroy();
    }
}

TEST_F(Touches, AButtonThatDestroysItselfTakesOnlyOneOfTwoTapsInAFrame) {
    Button& button = AddButton(Make(), "once");
    button.OnClick.Add(&button, [&] { button.Owner().Destroy(); });
    // All four events wait for the same frame. The object exists until that frame ends, so the
    // second tap must be turned away because the button is already destroyed.
    for (const Kind kind : {Kind::TouchDown, Kind::TouchUp, Kind::TouchDown, Kind::TouchUp}) {
        app.Input.Push({kind, Pixel({}).x, Pixel({}).y});
    }
    game.Wait(0.5);
    EXPECT_EQ(clicks, "once");
}

/// Ten buttons of 200 in a row, behind a window of 600.
class Scrolling : public Touches {
protected:
    Scrolling() {
        for (int i = 0; i < 10; ++i) {
            // Button i has its centre at -200 + 200 * i, so 0 to 2 are in view at first and "1"
            // lies under the origin.
            AddButton(content, std::to_string(i)).Owner().Docked(Anchor::Left).At(200.f * i, 0);
        }
        view.OnEndDrag.Add(&view, [this] { ++dragsEnded; });
        game.Frame();
    }

    // Content moves left as the view scrolls on, hence the sign. The range is 2000 - 600 = 1400.
    float Offset() const { return -content.AnchoredPosition.x; }
    void Wheel(float notches) { app.Input.Push({Kind::Wheel, Pixel({}).x, Pixel({}).y, notches}); }

    // Declared in the order they need: content is a child of window, and view takes both.
    Object& window = Make().Sized(600, 200);
    Object& content = window.AddChild("content").Sized(2000, 200);
    ScrollView& view = window.Add<ScrollView>(ScrollView::Axis::Horizontal, content);
    int dragsEnded = 0;
};

TEST_F(Scrolling, ADragMovesTheContentAndCancelsTheTapButAWobbleDoesNot) {
    // Without coasting, the offset is just the distance dragged.
    view.Inertia = false;
    game.Drag(Pixel({}), Pixel({-10, 0}));
    EXPECT_EQ(std::exchange(clicks, {}), "1");

    game.Drag(Pixel({}), Pixel({-250, 0}));
    game.Wait(1);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(Offset(), 250, 0.01);
    // One end for two gestures: the wobble of 10 did not count as a drag.
    EXPECT_EQ(dragsEnded, 1);

    view.Scrollable = false;
    game.Drag(Pixel({}), Pixel({-250, 0}));
    EXPECT_NEAR(Offset(), 250, 0.01);
}

TEST_F(Scrolling, AFlingCoastsToRestAndNeverStaysPastAnEnd) {
    game.Drag(Pixel({}), Pixel({-200, 0}));
    game.Wait(3);
    const float rest = Offset();
    EXPECT_GT(rest, 400);
    game.Wait(1);
    // Compared exactly, since at rest nothing may creep any further.
    EXPECT_EQ(Offset(), rest);

    for (const float end : {1.f, 0.f}) {
        // Dragging back by 900 from the far end at 1400 still leaves 500, so coasting has to do
        // the rest and stop exactly at 0.
        game.Drag(Pixel({}), Pixel({end > 0 ? -900.f : 900.f, 0}));
        game.Wait(3);
        EXPECT_EQ(view.Position(), end);
    }
}

TEST_F(Scrolling, AVerticalListFollowsTheFingerUpwards) {
    Object& tall = Make().At(600, 0).Sized(200, 400);
    ScrollView& list = tall.Add<ScrollView>(ScrollView::Axis::Vertical, tall.AddChild("content").Sized(200, 800));
    list.Inertia = false;
    game.Drag(Pixel({600, 0}), Pixel({600, 100}));
    // The content is 400 taller than the list, and 100 of that is a quarter.
    EXPECT_NEAR(list.Position(), 0.25, 0.001);
}

TEST_F(Scrolling, WhatIsOutsideTheWindowIsReachedOnlyByScrolling) {
    // Button "3" is centred here but lies past the window's edge at 300.
    EXPECT_EQ(ClickedAt({400, 0}), "");
    EXPECT_EQ(game.Controls().size(), 10u);
    // Listing the controls has not scrolled anything, though it named all ten.
    EXPECT_EQ(Offset(), 0);
    EXPECT_TRUE(game.Tap("9"));
    EXPECT_EQ(clicks, "9");
    // The last button touches the end of the content, so it is in full view at the very end of the
    // range.
    EXPECT_EQ(view.Position(), 1);
}

TEST_F(Scrolling, QuickWheelNotchesAddUpAndEndAsOneDrag) {
    Wheel(1);
    game.Wait(1);
    const float notch = Offset();
    EXPECT_GT(notch, 0);

    // Two notches in one frame and a third while the glide is under way must each add their full
    // distance. With the first that makes four notches but two ended drags, one for each time the
    // view came to rest.
    Wheel(1);
    Wheel(1);
    game.Frame();
    Wheel(1);
    game.Wait(1);
    EXPECT_FLOAT_EQ(Offset(), 4 * notch);
    EXPECT_EQ(dragsEnded, 2);
}

TEST_F(Scrolling, TheWheelComingToRestDoesNotEndAFingersDrag) {
    Wheel(1);
    Send(Kind::TouchDown, {});
    Send(Kind::TouchMove, {-100, 0});
    const float held = Offset();
    // Long enough for the wheel's glide to have ended by itself, which must neither move the held
    // content nor report an end.
    game.Wait(1);
    EXPECT_EQ(Offset(), held);
    Send(Kind::TouchUp, {-100, 0});
    EXPECT_EQ(dragsEnded, 1);
}

TEST_F(Scrolling, SettingThePositionOverridesAGlideButKeepsItsCallback) {
    bool arrived = false;
    view.ScrollTo(1, 0.5f).Then(&view, [&] { arrived = true; });
    game.Wait(0.1);
    view.SetPosition(0.5f);
    game.Wait(1);
    EXPECT_EQ(view.Position(), 0.5f);
    EXPECT_TRUE(arrived);
}

class Typing : public Touches {
protected:
    Typing() {
        field.Label = field.Owner().AddChild("label").Stretched().Add<Text>();
        field.OnEndEdit.Add(&field, [this](const std::string& text) { ended.push_back(text); });
    }

    // The name is given while the object is being built, and Tap finds the field by it.
    TextField& field = Make([](Object& object) { object.Name = "Name"; }).Sized(400, 100).Add<TextField>();
    std::vector<std::string> ended;
};

TEST_F(Typing, CountsCharactersDropsControlCodesAndShowsMarkupAsTyped) {
    EXPECT_FALSE(game.Type("unfocused"));
    field.CharacterLimit = 6;
    field.SetValue("Žofia");
    ASSERT_TRUE(game.Tap("Name"));
    // Typing replaces the old value. The line break is dropped, and "<br>" with two more letters
    // fills the limit of 6; by bytes there would be room for one such letter, as each takes two in
    // UTF-8.
    game.Type("<br>\nžščť");
    EXPECT_THAT(ended, ElementsAre("<br>žš"));
    EXPECT_EQ(field.Label->Plain(), "<br>žš");

    field.Backspace();
    EXPECT_EQ(field.Value(), "<br>ž");
}

TEST_F(Typing, EveryWayOfLeavingEndsTheEditOnceAndPutsTheKeyboardAway) {
    // Deactivating comes last because nothing makes the field active again for another round.
    const std::function<void()> ways[] = {[&] { Send(Kind::Confirm, {}); }, [&] { game.Back(); },
                                          [&] {
                                              ClickedAt({800, 0});
                                          },
                                          [&] { field.Owner().SetActive(false); }};
    for (const auto& leave : ways) {
        game.Tap("Name");
        EXPECT_TRUE(game.Device.TextInput);
        leave();
        // Back is used up by leaving the edit, so the game must not see it as well.
        EXPECT_FALSE(game.Device.TextInput || field.IsFocused() || app.Input.BackPressed());
        EXPECT_EQ(std::exchange(ended, {}).size(), 1u);
    }

    // With no edit open Back gets through, for a single frame.
    game.Back();
    EXPECT_TRUE(app.Input.BackPressed());
    game.Frame();
    EXPECT_FALSE(app.Input.BackPressed());
}

}  // namespace
