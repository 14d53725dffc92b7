/*
 * Builds the kit's controls and attention effects by assembling images, labels and components and
 * setting their fields. Buttons, tabs and switches go through MakeButton, which names the object
 * and gives it its sound and its Button. The effect functions copy a small settings struct into a
 * component that they add to the object or image, and AddSweep and AddGlint share AddSweeping for
 * that.
 */
#include "engine/ui/ClipRect.h"
#include "game/shell/widgets/CustomToggle.h"
#include "scenes/kit/HueSprite.h"
#include "scenes/kit/Kit.h"

#include "game/shell/effects/RotationShineAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/effects/ShineImageAnim.h"
#include "game/shell/effects/SwapAnim.h"

namespace Scenes::Kit {
namespace {

/// A button's face lies this far above its centre, because of its lip.
constexpr float FaceLift = 5;

/// The sweep takes twice its speed factor to cross.
constexpr float SweepsPerSpeed = 2;

// One template serves both shine effects because their fields have the same names; renaming one in
// either class stops this from compiling.
template <class Effect>
Effect& AddSweeping(Image& image, const Sweep& sweep) {
    Effect& effect = image.Owner().Add<Effect>();
    effect.mainShineImg = image;
    effect.autoStart = true;
    effect.playOnce = false;
    effect.startDelay = sweep.firstAfter;
    // The inverse of SweepsPerSpeed: a crossing of 0.8 seconds gives a factor of 0.4.
    effect.speedMod = sweep.seconds / SweepsPerSpeed;
    effect.delayBetweenAnimations = sweep.rest;
    return effect;
}

}  // namespace

Button& MakeButton(Object& object, std::string name, ButtonSound::Sound sound) {
    object.Name = std::move(name);
    object.Add<ButtonSound>().SoundType = sound;
    return object.Add<Button>();
}

Button& AddButton(Object& parent, std::string name, Vec2 at, const ButtonLook& look) {
    Object& button = AddImage(parent, HueSprite("button", look.hue), at, look.size).Owner();
    // Stacks when the width is under 1.8 times the height: 180 by 120 is below 216 and stacks,
    // while the default 300 by 108 is above 194.4 and does not. Without an icon the wide layout
    // serves any shape.
    const bool stacked = !look.icon.empty() && look.size.x < 1.8f * look.size.y;
    if (stacked) {
        AddImage(button, look.icon, {0, FaceLift + 16}, {56, 56});
        // This box is fixed at the size given now, so a stacked button's text does not follow a
        // later resize.
        AddLabel(button, Theme::Outlined, 28, {0, FaceLift - 26}, {look.size.x - 24, 32}).SetTerm(look.term);
    } else {
        // Both follow the button's edges, so that it can be resized.
        const float iconRoom = look.icon.empty() ? 0 : 64;
        if (iconRoom > 0) {
            AddImage(button, look.icon, {58, FaceLift}, {iconRoom, iconRoom}).Owner().Anchored(Anchor::Left);
        }
        // The type scales with the height: 108 gives 39.96, rounded to 40.
        Object& label =
            AddLabel(button, Theme::Outlined, std::round(0.37f * look.size.y), {}, {}).SetTerm(look.term).Owner();
        // Margin and shift both take half the icon's room, so only the left side gives way: 60 on
        // each side, moved by 32, leaves 92 on the left and 28 on the right, just clear of an icon
        // that ends at 90.
        label.Stretched(28 + iconRoom / 2, 22).At(iconRoom / 2, FaceLift);
    }
    return MakeButton(button, std::move(name), look.sound);
}

Button& AddCloseButton(Object& panel, Vec2 panelSize, float inset, float diameter) {
    // Counted from the panel's centre: a panel 1000 by 700 with an inset of 34 puts the button's
    // centre at 466, 316.
    return AddRoundButton(panel, "Close", Hue::Red, "icons/close", {panelSize.x / 2 - inset, panelSize.y / 2 - inset},
                          diameter);
}

Button& AddRoundButton(Object& parent, std::string name, Hue hue, std::string_view icon, Vec2 at, float diameter) {
    Object& button = AddImage(parent, HueSprite("round", hue), at, {diameter, diameter}).Owner();
    AddImage(button, icon, {0, 2}, Vec2{diameter, diameter} * 0.52f);
    return MakeButton(button, std::move(name));
}

Button& AddTab(Object& parent, std::string name, std::string term, Vec2 at, float width) {
    Object& object = AddImage(parent, "kit/tab_off", at, {width, Theme::SmallestControl}).Owner();
    AddLabel(object, Theme::Quiet, 36, {0, 2}, {width - 36, 48}).SetTerm(std::move(term));
    return MakeButton(object, std::move(name));
}

// Relies on the shape that AddTab gives: the picture on the button's own object and the label as
// its first child.
void ShowTab(Button& tab, bool selected) {
    tab.Get<Image>()->Sprite = Sprite(selected ? "kit/tab_on" : "kit/tab_off");
    tab.Owner().Child(0).Get<Text>()->Style.font = selected ? Theme::Outlined : Theme::Quiet;
}

CustomToggle& AddSwitch(Object& parent, std::string name, Vec2 at) {
    constexpr float throwDistance = 36;
    Object& object = parent.AddChild({}).At(at.x, at.y).Sized(160, Theme::SmallestControl);
    MakeButton(object, std::move(name));
    AddImage(object, "kit/switch_track");

    CustomToggle& toggle = object.Add<CustomToggle>();
    toggle.BackgroundHighlight = AddImage(object, "kit/switch_track_on");
    toggle.Toggle = AddImage(object, "kit/switch_knob", {-throwDistance, 0});
    // A child of the knob, so that it travels with it.
    toggle.ToggleHighlight = AddImage(toggle.Toggle->Owner(), "kit/switch_knob_on");
    // Both highlights start clear and the knob starts at the left end, which together show the off
    // state.
    toggle.BackgroundHighlight->Tint.a = toggle.ToggleHighlight->Tint.a = 0;
    toggle.LeftMaxPosOfToggle = -throwDistance;
    toggle.RightMaxPosOfToggle = throwDistance;
    toggle.SpeedOfAnim = 0.3f;
    return toggle;
}

TextField& AddTextField(Object& parent, std::string name, Vec2 at, float width) {
    Object& well = AddImage(parent, "kit/inset", at, {width, 96}).Owner();
    well.Name = std::move(name);
    well.Add<ClipRect>();

    TextField& field = well.Add<TextField>();
    field.Label = AddLabel(well, Theme::Body, 40, {}, {width - 56, 56});
    field.Label->Style.align = Anchor::Left;
    field.Label->Style.truncates = true;

    // With no sprite to take a size from, the caret needs this explicit one; its alpha of 0 keeps
    // it hidden at first.
    Image& caret = AddImage(well, "", {}, {3, 46});
    caret.Solid = true;
    caret.Tint = Theme::Gold.WithAlpha(0);
    caret.Owner().Pivot = {-0.5f, 0.5f};
    field.Caret = caret;
    return field;
}

ScrollView& AddScrollView(Object& parent, ScrollView::Axis axis, Vec2 at, Vec2 size) {
    Object& window = parent.AddChild("ScrollView").At(at.x, at.y).Sized(size.x, size.y);
    // The content starts as large as the window, which leaves nothing to scroll until the caller
    // sizes it.
    return window.Add<ScrollView>(axis, window.AddChild("Content").Sized(size.x, size.y));
}

ScaleAnim& AddPulse(Object& object, const Pulse& pulse) {
    ScaleAnim& scale = object.Add<ScaleAnim>();
    scale.autoStart = pulse.starts;
    scale.playOnce = pulse.once;
    scale.speedOfAnim = pulse.seconds;
    scale.strength_X = scale.strength_Y = pulse.strength;
    scale.vibrato = pulse.vibrato;
    scale.delayBetweenAnimations = pulse.rest;
    return scale;
}

ShakeAnim& AddWiggle(Object& object, const Wiggle& wiggle) {
    ShakeAnim& shake = object.Add<ShakeAnim>();
    // autoStart is not set here, so the default in ShakeAnim decides whether the wiggle begins by
    // itself.
    shake.playOnce = false;
    shake.speedOfAnim = wiggle.seconds;
    shake.strength_Z = wiggle.degrees;
    shake.delayBetweenAnimations = wiggle.rest;
    return shake;
}

RotationShineAnim& AddSweep(Image& image, const Sweep& sweep) {
    return AddSweeping<RotationShineAnim>(image, sweep);
}

ShineImageAnim& AddGlint(Image& image, Object& pulse, const Sweep& sweep) {
    ShineImageAnim& glint = AddSweeping<ShineImageAnim>(image, sweep);
    glint.pulseScaleTransform = pulse;
    return glint;
}

SwapAnim& AddSwap(Image& image, const Swap& swap) {
    SwapAnim& effect = image.Owner().Add<SwapAnim>();
    for (const std::string& sprite : swap.sprites) effect.ListOfSprite.emplace_back(sprite);
    effect.pulseScaleTransform = image.Owner();
    effect.autoStart = true;
    effect.playOnce = false;
    // Passed on without the halving done in AddSweeping, since `seconds` already means half a
    // cross-fade.
    effect.speedMod = swap.seconds;
    effect.delayBetweenAnimations = swap.rest;
    return effect;
}

}  // namespace Scenes::Kit
