/*
 * Lays out four boxes of the shop's body: piggy bank, free-chips button, no-ads row and ad wall.
 * Each builder creates its objects under `body`, around the centre `at`, then stores those that
 * change later in fields of ShopManager, AdWall or an animation component. Titles with fixed
 * wording get their term here, while labels for amounts and time are left without text. Children
 * added later draw over earlier ones, so the order of the calls is also the order of the layers.
 */
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/effects/WheelLights.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/shop/AdWall.h"
#include "game/shop/AdWallItem.h"
#include "game/shop/PiggyBreakAnim.h"
#include "game/shop/ShopManager.h"
#include "scenes/kit/HueSprite.h"
#include "scenes/shop/ShopParts.h"

namespace Scenes::ShopParts {
namespace {

/// The hammer turns about the end of its handle.
constexpr Vec2 HammerPivot{0.5f, 0.06f};

// `at` is the centre of the box, not its left edge, so a caller adds half the box's width to the
// edge it wants: a 180-wide label that starts at 124 is placed at 124 + 90.
Text& AddLeftLabel(Object& parent, const Font& font, float size, Vec2 at, Vec2 box) {
    Text& text = Kit::AddLabel(parent, font, size, at, box);
    text.Style.align = Anchor::Left;
    return text;
}

// Lays bulbs over the button at the given size and sets them to loop without a pause between
// rounds. The two sets on one button differ only in sprite and `startDelay`.
WheelLights& AddBulbs(Object& button, std::string_view sprite, Vec2 size, float startDelay) {
    WheelLights& lights = Kit::AddImage(button, sprite, {}, size).Owner().Add<WheelLights>();
    lights.speedOfAnim = 0.4f;
    lights.speedMod = 0;
    lights.playOnce = false;
    lights.delayBetweenAnimations = 0;
    lights.startDelay = startDelay;
    return lights;
}

// The light goes in first and is larger than the slot's picture, 176 against 140 wide, so its edge
// shows around it. The chip picture starts on the first of the two sprites stored for it.
AdWallItem& AddSlot(Object& row, Vec2 at, int index) {
    Object& slot = row.AddChild(fmt::format("AdWallSlot{}", index)).At(at.x, at.y).Sized(150, 136);
    AdWallItem& item = slot.Add<AdWallItem>();
    item.Light = Kit::AddImage(slot, "shop/slot_light", {0, 6}, {176, 176});
    item.Bg = Kit::AddImage(slot, "shop/slot", {}, {140, 136});
    item.ChipIconSprites = {Sprite("shop/slot_chips"), Sprite("shop/slot_chips_next")};
    item.ChipIcon = Kit::AddImage(slot, "shop/slot_chips", {0, 16}, {96, 78});
    Text& reward = Kit::AddLabel(slot, Theme::Plain, 36, {0, -38}, {124, 44});
    reward.Style.font.outline = 0.08f;
    reward.Style.font.outlineColor = Color::Hex(0x0b1533);
    item.RewardText = reward;
    return item;
}

}  // namespace

// The sprite is made once, together with the template, and the lambda keeps it by value, so the
// template can outlive this call and dress many icons.
Template Flyer(std::string sprite, Vec2 size) {
    return [face = Sprite(sprite), size](Object& icon) { icon.Sized(size.x, size.y).Add<Image>(face); };
}

void AddPiggyPanel(Object& body, ShopManager& shop, Vec2 at, Vec2 size) {
    Object& panel = Kit::AddPanel(body, at, size);
    panel.Name = "PiggyPanel";
    Kit::AddImage(panel, "shop/piggy_glow", {-118, 46}, {320, 300});
    Kit::AddRibbon(panel, Kit::Hue::Red, {0, size.y / 2 - 18}, 420).SetTerm("Piggy.Title");

    // Crack and flash are children of the pig and follow it when it moves; the hammer hangs from
    // the panel, so it moves on its own. All three start with zero alpha and are handed to
    // PiggyBreakAnim below.
    Object& piggy = Kit::AddImage(panel, "shop/piggy", {-112, 36}, {262, 232}).Owner();
    Image& crack = Kit::AddImage(piggy, "shop/crack", {14, 34}, {150, 118});
    Image& light = Kit::AddImage(piggy, "shop/flash", {0, 56}, {300, 300});
    crack.Tint.a = light.Tint.a = 0;
    Object& hammer = Kit::AddImage(panel, "shop/hammer", {-226, -20}, {176, 220}).Owner();
    hammer.Pivot = HammerPivot;
    hammer.Get<Image>()->Tint.a = 0;

    Text& percent = Kit::AddLabel(panel, Theme::Golden, 38, {134, 112}, {236, 48});
    percent.Style.minSize = Theme::SmallestText;
    shop.PiggyPercentCashbackText = percent;
    Kit::AddImage(panel, "kit/inset", {132, 42}, {232, 90});
    shop.PiggyCashback = Kit::AddLabel(panel, Theme::Golden, 56, {132, 44}, {212, 74});

    // The bar leaves 40 units free on each side of the panel. Its height is set after AddBar, and
    // the 36-high label on it fits within those 40.
    ProgressBar& bar = Kit::AddBar(panel, Theme::Pink, {0, -108}, size.x - 80);
    bar.Owner().SizeDelta.y = 40;
    shop.PiggyProgressBarOnPiggy = bar;
    shop.PiggyCollectedText = Kit::AddLabel(bar.Owner(), Theme::Outlined, 30, {0, 1}, {size.x - 120, 36});

    Object& button = Kit::AddImage(panel, "kit/button_gold", {0, -176}, {340, 104}).Owner();
    Text& label = Kit::AddLabel(button, Theme::Outlined, 36, {0, 5}, {300, 52});
    label.Style.minSize = Theme::SmallestText;
    Kit::MakeButton(button, "BreakPiggy");
    PiggyBreakAnim& blow = button.Add<PiggyBreakAnim>();
    blow.Hammer = hammer;
    blow.Crack = crack;
    blow.Light = light;
    blow.startDelay = 0.4f;
    blow.delayBetweenAnimations = 0.5f;
    shop.PiggyBuyBtn = button;
}

void AddFreeChips(Object& body, ShopManager& shop, Vec2 at, Vec2 size) {
    Object& button = Kit::AddImage(body, "shop/free_button", at, size).Owner();
    Kit::MakeButton(button, "FreeChips");
    shop.AdsBtnGO = button;
    shop.AdsLights = AddBulbs(button, "shop/free_bulbs_a", size, 0);
    // The delay equals `speedOfAnim` in AddBulbs, so this set starts one such interval after the
    // first. Change both numbers together to keep that offset.
    shop.AdsLights2 = AddBulbs(button, "shop/free_bulbs_b", size, 0.4f);
    Kit::AddImage(button, "shop/free_icon", {-186, 6}, {124, 100});
    Text& label = Kit::AddLabel(button, Theme::Outlined, 38, {56, 6}, {330, 92});
    label.Style.lineSpacing = -14;
    label.Style.minSize = Theme::SmallestText;
    shop.AdsBtnText = label;
}

void AddNoAds(Object& body, ShopManager& shop, Vec2 at, Vec2 size) {
    Object& row = Kit::AddImage(body, "shop/noads_row", at, size).Owner();
    shop.NoAdsBuyButton = Kit::MakeButton(row, "Buy:blackjack.noads", ButtonSound::Sound::click);
    // Measured from the row's left edge, the icon covers 18 to 114 and the label beside it 124 to
    // 304.
    Kit::AddImage(row, "shop/noads", {-size.x / 2 + 66, 0}, {96, 96});
    Text& label = AddLeftLabel(row, Theme::Golden, 38, {-size.x / 2 + 124 + 90, 2}, {180, 80});
    label.Style.minSize = Theme::SmallestText;
    label.Style.wraps = true;
    label.SetTerm("Shop.NoAds");
    shop.ListOfSpritesForNoAdsBtn = {Sprite("shop/dots_on"), Sprite("shop/dots_off")};
    shop.DotLine = Kit::AddImage(row, "shop/dots_on", {72, 0}, {100, 40});

    Object& price = Kit::AddImage(row, "shop/price_pill", {}, {196, 96}).Owner().Docked(Anchor::Right);
    Text& text = Kit::AddLabel(price, Theme::Outlined, 34, {-4, 3}, {160, 48});
    text.Style.minSize = Theme::SmallestText;
    // ShopManager gets only the pill, so the label has to be reached through it; index 0 keeps it
    // the first child.
    text.Owner().SetSiblingIndex(0);
    price.Add<CanvasGroup>();
    shop.NoAdsPrizeGO = price;
}

void AddAdWall(Object& body, ShopManager& shop, Vec2 at, Vec2 size) {
    Object& panel = Kit::AddPanel(body, at, size);
    panel.Name = "AdWallRow";
    AdWall& wall = panel.Add<AdWall>();
    shop.AdwallScript = wall;
    wall.Bg = Kit::AddImage(panel, "shop/wall_rim", {}, size + Vec2{24, 24});

    Text& title = AddLeftLabel(panel, Theme::Golden, 34, {-size.x / 2 + 28 + 430, size.y / 2 - 30}, {860, 42});
    title.Style.minSize = Theme::SmallestText;
    title.SetTerm("AdWall.Title");

    constexpr float slotPitch = 186, slotY = -22;
    // In a panel 1000 wide the first slot is at x = -380, the second at -194, and the step between
    // them at -287, half a pitch back. Slot 0 has no step before it.
    const float firstX = -size.x / 2 + 120;
    for (int index = 0; index < AdWall::Slots; ++index) {
        const float x = firstX + static_cast<float>(index) * slotPitch;
        if (index > 0) Kit::AddImage(panel, "shop/step", {x - slotPitch / 2, slotY + 10}, {40, 40});
        wall.Items.push_back(AddSlot(panel, {x, slotY}, index));
    }

    Object& button = Kit::AddImage(panel, "shop/wall_button", {size.x / 2 - 146, -4}, {252, 164}).Owner();
    Kit::MakeButton(button, "AdWall").OnClick.Add(&wall, &AdWall::ShowAd);
    wall.ButtonBg = *button.Get<Image>();
    wall.VideoIconSprites = {Sprite("shop/video"), Sprite("shop/video_rest")};
    Image& icon = Kit::AddImage(button, "shop/video", {0, 18}, {120, 100});
    Kit::AddWiggle(icon.Owner(), {.degrees = 7, .seconds = 0.3f, .rest = 1.6f});
    wall.VideoIcon = icon;
    Text& left = Kit::AddLabel(button, Theme::Outlined, 34, {0, -48}, {220, 44});
    left.Tint.a = 0;
    wall.TimeLeft = left;
}

}  // namespace Scenes::ShopParts
