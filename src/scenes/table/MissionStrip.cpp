/*
 * Builds the mission strip under the table sign, two hidden banners and the flight of reward
 * icons, and connects them all to the Missions component on `manager`. Missions must have been
 * added beforehand. The strip is visible from the start; the banners are handed over inactive and
 * wait to be activated. The builders only set up objects, and no mission is chosen here.
 */
#include "scenes/table/MissionStrip.h"

#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TouchTarget.h"
#include "game/progression/Missions.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/widgets/ProgressBar.h"

namespace Scenes {
namespace {

// Under the table sign, clear of the discard tray at every shape of screen and above the cards of the left seat.
constexpr Vec2 StripAt{235, -251}, StripSize{430, 230};
// Offsets from the strip's centre. The button spans x = 22 to 202, inside the strip's half width
// of 215, and the text column runs from -186 to 186.
constexpr Vec2 ClaimAt{112, -52}, ClaimSize{180, 104};
constexpr float TextLeft = -186, TextWidth = 372;
constexpr float IconSize = 58;

// The box is placed by its centre. The level label, for example, is centred at -186 + 62 + 162 =
// 38 and is 324 wide, so its text starts at -124, just right of the icon.
Text& AddLeftLabel(Object& parent, const Font& font, float size, Vec2 at, Vec2 box) {
    Text& text = Kit::AddLabel(parent, font, size, at, box);
    text.Style.align = Anchor::Left;
    return text;
}

// Missions gets the button but neither label, so the two texts can be reached only as the button's
// children. The starting picture is the same one as ClaimSprite.
void AddClaimButton(Object& strip, Missions& missions) {
    Object& button = Kit::AddImage(strip, "kit/button_green", ClaimAt, ClaimSize).Owner();
    Kit::MakeButton(button, "Mission");
    Kit::AddLabel(button, Theme::Outlined, 30, {0, 22}, {ClaimSize.x - 14, 36});
    Kit::AddLabel(button, Theme::Golden, 30, {0, -16}, {ClaimSize.x - 14, 36});

    Kit::AddPulse(button, {.strength = 0.08f, .seconds = 0.5f, .vibrato = 4, .rest = 1.4f});
    Kit::AddWiggle(button, {.degrees = 5, .seconds = 0.3f, .rest = 2});

    missions.MissionClaimButton = button;
    missions.ClaimSprite = Sprite("kit/button_green");
    missions.BuySprite = Sprite("kit/button_gold");
}

void AddStrip(Object& corner, Missions& missions) {
    Object& strip = Kit::AddImage(corner, "missions/strip", StripAt, StripSize).Owner();
    strip.Name = "MissionStrip";
    strip.Add<TouchTarget>();
    Kit::AddImage(strip, "icons/mission", {TextLeft + 26, 80}, {52, 52});
    missions.LevelText = AddLeftLabel(strip, Theme::Golden, 32, {TextLeft + 62 + 162, 80}, {324, 40});
    // Large goals take two lines in some languages.
    Text& goal = AddLeftLabel(strip, Theme::Plain, 28, {0, 30}, {TextWidth, 64});
    goal.Style.wraps = true;
    missions.ActualMissionText = goal;
    // The bar fills the space left of the claim button, less a gap of 16: 112 - 90 - 16 + 186 =
    // 192. Centred at -186 + 96 = -90, it ends at 6, and the button begins at 22. Moving or
    // resizing the button therefore resizes the bar too.
    const float barWidth = ClaimAt.x - ClaimSize.x / 2 - 16 - TextLeft;
    missions.FillBar = Kit::AddBar(strip, Theme::Green, {TextLeft + barWidth / 2, ClaimAt.y}, barWidth);
    AddClaimButton(strip, missions);
}

// The sprite is created once and kept in the lambda, so the icons made from one template share
// that picture and the size of 58.
Template FlyingIcon(std::string sprite) {
    return [face = Sprite(sprite)](Object& object) { object.Sized(IconSize, IconSize).Add<Image>(face); };
}

/// Pops up over the middle of the table for a moment; it catches no touches.
void AddCompletedBanner(Object& parent, Missions& missions) {
    Object& banner = Kit::AddImage(parent, "missions/banner", {0, 150}).Owner();
    banner.Name = "MissionCompleted";
    banner.Add<CanvasGroup>().BlocksTouches = false;
    Kit::AddLabel(banner, Theme::Outlined, 44, {0, -12}, {340, 56}).SetTerm("Mission.Complete");
    banner.SetActive(false);
    missions.CompletedBanner = banner;
}

/// Dims the table while a new property is shown.
void AddPropertyBanner(Object& parent, Missions& missions) {
    Object& holder = parent.AddChild("PropertyBanner").Stretched();
    // Reaches 200 units past the holder on both sides, so the shade has no visible edge there.
    Image& dimmer = holder.AddChild("Dimmer").Stretched(-200, 0).Add<Image>();
    dimmer.Solid = dimmer.Crops = true;
    dimmer.Tint = Theme::Night.WithAlpha(0);
    // The shade starts with zero alpha. Without this flag a clear picture might let touches
    // through to the table before it darkens.
    dimmer.Owner().Add<TouchTarget>().CatchesWhenClear = true;

    Object& banner = Kit::AddPanel(holder, {}, {620, 420});
    Kit::AddRibbon(banner, Kit::Hue::Gold, {0, 190}, 560).SetTerm("Property.Owned");
    Kit::AddImage(banner, "missions/chest", {0, 20});
    Kit::AddLabel(banner, Theme::Golden, 44, {0, -120}, {540, 56}).SetTerm("Property.CoffeeShop");

    ParticleSystem& sparks = holder.AddChild("Sparks").At(0, 0).Sized(620, 420).Add<ParticleSystem>();
    sparks.Sprites = {Sprite("kit/spark")};
    sparks.Colors = {Theme::Gold, Theme::PaleGold, Theme::Cream};
    sparks.Burst = 60;
    sparks.Size = {24, 56};
    sparks.Gravity = {0, -300};
    // The sparks have their own switch inside the inactive holder, so both must be activated
    // before the burst of 60 can be seen. They come after the panel and so fly over it.
    sparks.Owner().SetActive(false);

    holder.SetActive(false);
    missions.PrefabForPropertyAnim = holder;
    missions.ParticleMissionProperty = sparks;
}

}  // namespace

void AddMissionStrip(Object& parent, Object& manager) {
    Missions& missions = *manager.Get<Missions>();
    const auto& lists = MissionScriptableObject::Designer;
    // The lists are taken by position, so Designer must hold at least four, in the order tutorial,
    // low, mid, high. Reordering them would give a table the wrong missions without any error.
    missions.TutorialMissions = lists[0];
    missions.LowMissions = lists[1];
    missions.MidMissions = lists[2];
    missions.HighMissions = lists[3];

    AddStrip(parent.AddChild("MissionCorner").Anchored(Anchor::TopLeft), missions);
    AddCompletedBanner(parent, missions);
    AddPropertyBanner(parent, missions);

    CollectAnim& flight = parent.AddChild("MissionFlight").Add<CollectAnim>();
    // `parent` must itself have a parent, which is dereferenced unchecked. BuildGameplay passes
    // the front layer, so this is the canvas.
    flight.Canvas = *parent.Parent();
    missions.Flight = flight;
    missions.ChipToAnimate = {FlyingIcon("icons/chip")};
    missions.VipToAnimate = {FlyingIcon("icons/vip")};
}

}  // namespace Scenes
