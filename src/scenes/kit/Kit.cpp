/*
 * Builds the kit's pictures, labels, panels and bars, each as a new child of the given parent.
 * AddImage and AddLabel are the base of the richer parts, so a change to their sizing or defaults
 * reaches panels, ribbons, bars and the controls too. AddBar also attaches TrailingFill, which
 * keeps resizing the fill after the bar is built.
 */
#include "scenes/kit/Kit.h"

#include "game/shell/widgets/ProgressBar.h"
#include "scenes/kit/HueSprite.h"

namespace Scenes::Kit {
namespace {

/// Stretches a bar's fill back to the start of its track as the bar slides, so that both its ends stay round.
class TrailingFill : public Component {
public:
    // The fill hangs from the track's left by its own right edge, so its position is also the
    // width it needs: at x = 150 it covers 0 to 150.
    void OnLateUpdate() override { Owner().SizeDelta.x = Owner().AnchoredPosition.x; }
};

}  // namespace

Image& AddImage(Object& parent, std::string_view sprite, Vec2 at, Vec2 size) {
    Object& object = parent.AddChild(std::string(sprite)).At(at.x, at.y);
    Image& image = object.Add<Image>(sprite.empty() ? Sprite() : Sprite(sprite));
    // Only a size of zero both ways selects the sprite's own; AddBar's {0, height} is kept as
    // given, so its fill starts with no width.
    object.SizeDelta = size == Vec2{} ? image.Sprite.Size() : size;
    return image;
}

Text& AddLabel(Object& parent, const Font& font, float size, Vec2 at, Vec2 box) {
    Object& object = parent.AddChild("Label").At(at.x, at.y).Sized(box.x, box.y);
    return object.Add<Text>(TextStyle{.font = font, .size = size, .minSize = Theme::SmallestText});
}

Text& AddParagraph(Object& parent, std::string term, Vec2 at, Vec2 box) {
    Text& text = AddLabel(parent, Theme::Body, 40, at, box);
    text.Style.wraps = true;
    return text.SetTerm(std::move(term));
}

CanvasGroup& AddGroup(Object& parent, std::string name) {
    CanvasGroup& group = parent.AddChild(std::move(name)).Stretched().Add<CanvasGroup>();
    group.Alpha = 0;
    return group;
}

Object& AddBand(Object& parent, std::string name) {
    Object& band = parent.AddChild(std::move(name));
    band.AnchorMin = Anchor::Left;
    band.AnchorMax = Anchor::Right;
    // With the anchors on the parent's left and right edges, a width of 0 means exactly the
    // parent's width.
    band.SizeDelta = {0, Screen::Reference.y};
    return band;
}

Object& AddPanel(Object& parent, Vec2 at, Vec2 size) {
    Object& panel = AddImage(parent, "kit/panel", at, size).Owner();
    panel.Add<TouchTarget>();
    return panel;
}

Text& AddRibbon(Object& parent, Hue hue, Vec2 at, float width) {
    constexpr float height = 84, tails = 130;
    Object& ribbon = AddImage(parent, HueSprite("ribbon", hue), at, {width, height}).Owner();
    // The tails take 130 off the text's box in all: a ribbon 600 wide leaves 470.
    return AddLabel(ribbon, Theme::Outlined, 42, {0, 5}, {width - tails, 52});
}

ProgressBar& AddBar(Object& parent, Color color, Vec2 at, float width) {
    Object& track = AddImage(parent, "kit/bar_track", at, {width, 32}).Owner();
    Object& window = track.AddChild("Window").Stretched(4, 4);
    // Read once the margins of 4 are applied: a bar 400 wide has 392 by 24 inside, and BarSize
    // becomes 392.
    const Vec2 inside = window.Size();
    Image& fill = AddImage(window, "kit/bar_fill", {}, {0, inside.y});
    fill.Owner().Add<TrailingFill>();
    fill.Tint = color;
    // TrailingFill depends on this pairing; with another pivot the fill's left end would leave the
    // start of the track.
    fill.Owner().Anchored(Anchor::Left).Pivot = Anchor::Right;

    ProgressBar& bar = track.Add<ProgressBar>();
    bar.Bar = fill;
    bar.BarSize = inside.x;
    bar.HorizonatalBar = true;
    return bar;
}

}  // namespace Scenes::Kit
