#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/Prelude.h"
#include "game/shell/ButtonSound.h"
#include "scenes/kit/Theme.h"

namespace Game {
class CustomToggle;
class LuckyWheelManager;
class RotationShineAnim;
class ScaleAnim;
class ShakeAnim;
class ShineImageAnim;
class SwapAnim;
class PopupMotion;
class ProgressBar;
class ScreenMotion;
class ShopManager;
class VipManager;
}  // namespace Game

/// The layout of every screen and template. Behaviour lives in Game.
namespace Scenes {
using namespace Game;
}

/// The parts that every screen is built from. Each function adds a child to `parent` at the given place.
/// A control's name is what the driver taps.
namespace Scenes::Kit {

enum class Hue { Green, Gold, Red, Blue, Purple, Grey, Navy };

// Pictures and text: Kit.cpp

/// At the sprite's own size unless one is given.
Image& AddImage(Object& parent, std::string_view sprite, Vec2 at = {}, Vec2 size = {});
/// Shrinks, as far as the smallest size allowed, to fit `box`.
Text& AddLabel(Object& parent, const Font& font, float size, Vec2 at, Vec2 box);
/// A wrapping label for sentences.
Text& AddParagraph(Object& parent, std::string term, Vec2 at, Vec2 box);
/// Fills its parent. It starts invisible.
CanvasGroup& AddGroup(Object& parent, std::string name);
/// A strip across the middle of `parent`, as tall as a wide screen, for a layout that keeps together on a squarer
/// screen rather than spread to its top and bottom edges.
Object& AddBand(Object& parent, std::string name);
/// Touches do not pass through it.
Object& AddPanel(Object& parent, Vec2 at, Vec2 size);
/// Green, gold or red. Returns its label.
Text& AddRibbon(Object& parent, Hue hue, Vec2 at, float width);
/// Empty until SetBar is called.
ProgressBar& AddBar(Object& parent, Color color, Vec2 at, float width);

// Controls: KitControls.cpp

/// Makes `object`, as it looks already, a button that clicks.
Button& MakeButton(Object& object, std::string name, ButtonSound::Sound sound = ButtonSound::Sound::click);

struct ButtonLook {
    Hue hue = Hue::Green;
    std::string term = {};
    /// Optional: beside the text on a wide button, above it on a narrow one.
    std::string icon = {};
    Vec2 size{300, 108};
    ButtonSound::Sound sound = ButtonSound::Sound::click;
};
/// Green confirms, gold buys, red leaves.
Button& AddButton(Object& parent, std::string name, Vec2 at, const ButtonLook& look);
/// The red cross in the top right corner of a panel of that size, which dismisses it.
Button& AddCloseButton(Object& panel, Vec2 panelSize, float inset = 34, float diameter = 100);
/// Navy, green, red or gold.
Button& AddRoundButton(Object& parent, std::string name, Hue hue, std::string_view icon, Vec2 at, float diameter = 104);

Button& AddTab(Object& parent, std::string name, std::string term, Vec2 at, float width);
void ShowTab(Button& tab, bool selected);
/// It starts off. Its object also carries the Button.
CustomToggle& AddSwitch(Object& parent, std::string name, Vec2 at);
TextField& AddTextField(Object& parent, std::string name, Vec2 at, float width);
/// Fill and size its Content.
ScrollView& AddScrollView(Object& parent, ScrollView::Axis axis, Vec2 at, Vec2 size);

// Motion that draws the eye: KitControls.cpp

struct Pulse {
    float strength;
    float seconds;
    int vibrato = 0;
    /// Between punches; with `once` there is just the one.
    float rest = 1.1f;
    bool once = false;
    /// Otherwise it waits for its StartAnimation.
    bool starts = false;
};
/// A looping punch of `object`'s scale.
ScaleAnim& AddPulse(Object& object, const Pulse& pulse);

struct Wiggle {
    float degrees;
    float seconds;
    float rest;
};
/// A looping wiggle of `object`, until its StopAnimation.
ShakeAnim& AddWiggle(Object& object, const Wiggle& wiggle);

struct Sweep {
    /// How long the light takes to cross.
    float seconds;
    /// Between two crossings: now and then, so that an idle screen mostly rests.
    float rest;
    float firstAfter = 0;
};
/// A band of light that crosses `image` whenever it is shown.
RotationShineAnim& AddSweep(Image& image, const Sweep& sweep);
/// The same, with a slight throb of `pulse` as the light passes.
ShineImageAnim& AddGlint(Image& image, Object& pulse, const Sweep& sweep);

struct Swap {
    std::vector<std::string> sprites;
    /// Each half of a cross-fade.
    float seconds;
    /// Between two cross-fades.
    float rest;
};
/// Cross-fades `image` through its sprites, one each time, whenever it is shown; `image` throbs as it changes.
SwapAnim& AddSwap(Image& image, const Swap& swap);

// Frames: KitFrames.cpp

/// The canvas of a scene, fitted to the screen: scenery goes in its first child, and everything else
/// in the second, which keeps to the safe area.
Object& AddCanvas(Object& root);
/// Makes `object` a closed popup: a dimmer, and a panel under a ribbon. Fill its Container.
PopupMotion& MakePopup(Object& object, std::string titleTerm, Vec2 size);

enum class Backdrop { Opaque, Dimmed };
/// A closed full screen with a top bar, whose back arrow is the button "Close". Fill its Content.
ScreenMotion& AddScreen(Object& parent, std::string titleTerm, Backdrop backdrop);

}  // namespace Scenes::Kit
