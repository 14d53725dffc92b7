/*
 * Builds the access pack's popup: a dimmer over the screen, and above it a window with the hero
 * picture, the amounts, the prices and a tab for the limit. The template creates the objects and
 * stores references to them in AccessPack, then fills that component's lists with pictures,
 * colours and fonts for each city. The window is built once, with London's pictures; the lists
 * hold what is needed to change it to another city.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TouchTarget.h"
#include "game/shell/effects/ShineAnim.h"
#include "game/shop/AccessPack.h"
#include "scenes/offers/Offers.h"

namespace Scenes {
namespace {

constexpr Vec2 WindowSize{1040, 740};
constexpr Vec2 HeroAt{0, 118};
// The buy button is 116 high, so at this height it ends at -344, 26 above the window's lower edge.
constexpr float BuyRowY = -286;

/// The felt of each city's table.
constexpr std::array<Color, AccessPack::Cities> CityColours{Color::Hex(0x2453c4), Color::Hex(0xb01c36),
                                                            Color::Hex(0x1f93cc), Color::Hex(0xd05c18),
                                                            Color::Hex(0x7436b4), Color::Hex(0x17904c)};
// Names and colours are matched by position, so a new city needs an entry at the same place in
// both. Too short a list would still compile, and leave a null name at its end.
constexpr std::array<const char*, AccessPack::Cities> CityNames{"london", "montecarlo", "lasvegas",
                                                                "reno",   "singapore",  "macau"};

// An amount of 0 gives the first colour and 1 the second: 0.8 mixed 0.35 of the way to 0.2 gives
// 0.59. The result is fully opaque, whatever the alpha of the two.
Color Mix(Color from, Color to, float amount) {
    const auto blend = [amount](float a, float b) { return a + (b - a) * amount; };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), 1};
}

// The font is taken by value, so the theme's own stays as it is. Only the lower colour of the
// gradient changes; the top, outline and shadow are kept.
Font Lit(Font font, Color colour) {
    font.bottom = colour;
    return font;
}

Image& AddDimmer(Object& popup) {
    Image& dimmer = Kit::AddImage(popup, "");
    dimmer.Solid = true;
    // It starts clear, ready to be faded in, but takes touches from the start, so none reach what
    // lies behind while the window arrives.
    dimmer.Tint = Theme::Night.WithAlpha(0);
    dimmer.Owner().Stretched(-200, 0).Add<TouchTarget>().CatchesWhenClear = true;
    return dimmer;
}

/// The tag that slides out from under the hero, into the room on its left, once the window has arrived.
void AddLimitTab(Object& window, AccessPack& pack) {
    // The pack moves the tab from 200 to 100 right of this holder's middle, where it comes to rest.
    constexpr float restX = -391, slid = 100;
    constexpr Vec2 size{190, 214};
    // The holder stands at -391 - 100 = -491, so the tab starts at -291, behind the hero, and
    // rests at -391. Having no size, the holder gives the tab's anchor one fixed point to measure
    // from.
    Object& holder = window.AddChild("LimitTabHolder").At(restX - slid, HeroAt.y).Sized(0, 0);
    Object& tab = Kit::AddImage(holder, "kit/panel", {}, size).Owner();
    tab.AnchorMin = tab.AnchorMax = Anchor::Left;
    pack.LimitBackground = tab.Get<Image>();
    pack.LimitTab = tab.Add<CanvasGroup>();
    Object& face = Kit::AddImage(tab, "kit/inset", {}, size - Vec2{30, 30}).Owner();
    pack.LimitText = Kit::AddLabel(face, Theme::Plain, 32, {0, 44}, {146, 40}).SetTerm("AccessPack.Limit");
    pack.LimitAmountText = Kit::AddLabel(face, Theme::Golden, 36, {0, -20}, {146, 96});
    pack.LimitAmountText->Style.wraps = true;
    pack.LimitAmountText->SetTerm("AccessPack.LimitAmount");
}

void AddHero(Object& window, AccessPack& pack) {
    pack.HeroGraphicImage = Kit::AddImage(window, "offers/access_london", HeroAt);
    // The lights lie at the same place as the picture and are added after it, so they shine over
    // it; swap the two sprites together.
    pack.HeroGraphicAnimImage = Kit::AddImage(window, "offers/access_london_lights", HeroAt);
    ShineAnim& shine = pack.HeroGraphicAnimImage->Owner().Add<ShineAnim>();
    shine.autoStart = true;
    shine.playOnce = false;
    shine.speedOfAnim = 0.9f;
    Object& badge = Kit::AddImage(window, "kit/round_red", {HeroAt.x + 250, HeroAt.y + 120}, {150, 150}).Owner();
    pack.DiscountText = Kit::AddLabel(badge, Theme::Golden, 50, {0, 4}, {120, 64});
    // The amount is a child of the badge, so it tilts along with it.
    badge.Rotation = -12;
}

void AddAmounts(Object& window, AccessPack& pack) {
    Object& row = Kit::AddImage(window, "kit/inset", {0, -184}, {760, 96}).Owner();
    pack.OfferAmountText = Kit::AddLabel(row, Theme::Golden, 60, {-190, 0}, {340, 76});
    pack.Offer2AmountText = Kit::AddLabel(row, Theme::Golden, 60, {190, 0}, {340, 76});
}

void AddBuyRow(Object& window, AccessPack& pack) {
    Object& old = window.AddChild("OldPrice").At(-250, BuyRowY).Sized(300, 60);
    pack.OldPriceText = Kit::AddLabel(old, Theme::Quiet, 42, {}, {290, 56});
    // Added after the price, so the line is drawn across it.
    Image& strike = Kit::AddImage(old, "kit/rounded", {}, {230, 6});
    strike.Tint = Theme::Red;
    strike.Owner().Rotation = 8;
    pack.BuyBtn =
        Kit::AddButton(window, "Buy:blackjack.access", {170, BuyRowY}, {.hue = Kit::Hue::Gold, .size = {420, 116}});
    // The button was made without a term, but its label exists; the price goes into the first text
    // found inside it.
    pack.BuyBtnPriceText = pack.BuyBtn->Owner().GetAllInChildren<Text>().front();
}

}  // namespace

void AccessPackTemplate(Object& popup) {
    popup.Name = "AccessPack";
    AccessPack& pack = popup.Add<AccessPack>();
    pack.Background = AddDimmer(popup);

    Object& window = popup.AddChild("Window").Sized(WindowSize.x, WindowSize.y);
    pack.Container = window.Add<CanvasGroup>();
    // The group fades the window as a whole, while the dimmer, outside it, fades by its own tint.
    pack.Container->Alpha = 0;
    Kit::AddImage(window, "kit/panel", {}, WindowSize);
    // Smaller by 36, so 18 of the panel shows on every side as a frame around the city's colour.
    pack.WindowBg = Kit::AddImage(window, "kit/rounded", {}, WindowSize - Vec2{36, 36});
    // Light from above on the city's colour, and shade towards the buy button.
    Kit::AddImage(window, "kit/glow", {0, WindowSize.y / 2 - 40}, {WindowSize.x * 1.1f, 520}).Tint =
        White.WithAlpha(0.22f);
    Kit::AddImage(window, "kit/glow", {0, -WindowSize.y / 2 + 40}, {WindowSize.x * 1.1f, 360}).Tint =
        Theme::Night.WithAlpha(0.5f);
    Kit::AddRibbon(window, Kit::Hue::Gold, {0, WindowSize.y / 2 - 20}, 560).SetTerm("AccessPack.Title");

    // The tab is added before the hero, and so lies under it; in the other order it would slide
    // out over the picture.
    AddLimitTab(window, pack);
    AddHero(window, pack);
    pack.DesText = Kit::AddLabel(window, Theme::Body, 44, {0, -88}, {900, 64});
    AddAmounts(window, pack);
    AddBuyRow(window, pack);
    pack.CloseBtn = Kit::AddCloseButton(window, WindowSize, 30, 96).Owner();

    for (size_t city = 0; city < AccessPack::Cities; ++city) {
        // For city 0 this gives offers/access_london and offers/access_london_lights, the same
        // pictures the window starts with, so every name needs both sprites.
        pack.HeroGraphic[city] = Sprite(fmt::format("offers/access_{}", CityNames[city]));
        pack.HeroGraphicAnim[city] = Sprite(fmt::format("offers/access_{}_lights", CityNames[city]));
        // Deep enough under the window's light for cream text to read on it.
        pack.MainColor[city] = Mix(CityColours[city], Theme::Night, 0.35f);
        // Each text keeps its light top and takes a tint of the city below: mostly white for the
        // description, halfway to gold for the limit.
        pack.FontDesText[city] = Lit(Theme::Body, Mix(CityColours[city], White, 0.7f));
        pack.FontLimitAmountText[city] = Lit(Theme::Golden, Mix(CityColours[city], Theme::Gold, 0.5f));
    }
}

}  // namespace Scenes
