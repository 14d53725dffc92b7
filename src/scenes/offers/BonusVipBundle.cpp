/*
 * Builds the VIP bundle popup: hero art on the left, and the name, amount, text and buy button in
 * a column on the right. One layout serves every bundle size. The widgets start with the pictures
 * of size 0, and the VipBundlePack also receives lists of the pictures for each size, so the art
 * can be swapped without rebuilding the popup.
 */
#include "game/shell/PopupMotion.h"
#include "game/shell/effects/ShineAnim.h"
#include "game/shop/VipBundlePack.h"
#include "scenes/offers/BonusOffers.h"

namespace Scenes {
namespace {

constexpr Vec2 PanelSize{1180, 720};
constexpr Vec2 HeroAt{-300, -10}, HeroSize{500, 500};
// The column spans -20 to 540, clear of the hero, which ends at -50, and inside the panel's half
// width of 590.
constexpr float RightColumn = 260, ColumnWidth = 560;
constexpr int Sizes = 3;

}  // namespace

void VipBundlePackTemplate(Object& popup) {
    popup.Name = "VipBundle";
    VipBundlePack& bundle = popup.Add<VipBundlePack>();
    Object& panel = Kit::MakePopup(popup, "VipBundle.Title", PanelSize).Container->Owner();
    bundle.CloseBtn = Kit::AddCloseButton(panel, PanelSize);

    Kit::AddImage(panel, "bonus_offers/spotlight", HeroAt, HeroSize);
    bundle.HeroGraphicImage = Kit::AddImage(panel, "bonus_offers/vip_hero_0", HeroAt, HeroSize);
    // The shine shares the hero's position and size so that the two pictures line up; change them
    // together.
    Image& shine = Kit::AddImage(panel, "bonus_offers/vip_hero_shine_0", HeroAt, HeroSize);
    ShineAnim& blink = shine.Owner().Add<ShineAnim>();
    blink.autoStart = true;
    blink.playOnce = false;
    blink.speedOfAnim = 0.9f;
    blink.delayBetweenAnimations = 0.3f;
    bundle.HeroGraphicAnimImage = shine;

    bundle.NameText = Kit::AddLabel(panel, Theme::Golden, 64, {RightColumn, 215}, {ColumnWidth, 84});
    Object& amount = Kit::AddImage(panel, "kit/inset", {RightColumn, 70}, {ColumnWidth, 170}).Owner();
    bundle.OfferImage = Kit::AddImage(amount, "bonus_offers/vip_offer_0", {-170, 0}, {170, 170});
    Text& points = Kit::AddLabel(amount, Theme::Golden, 120, {80, 4}, {320, 140});
    bundle.OfferAmountText = points;
    Kit::AddParagraph(panel, "VipBundle.Text", {RightColumn, -85}, {ColumnWidth, 110});

    Button& buy = Kit::AddButton(panel, "Buy", {RightColumn, -235}, {.hue = Kit::Hue::Gold, .size = {440, 124}});
    bundle.BuyBtn = buy;
    bundle.BuyBtnPriceText = buy.Owner().Child(0).Get<Text>();
    Kit::AddPulse(buy.Owner(), {.strength = 0.06f, .seconds = 0.5f, .vibrato = 3, .rest = 1.6f, .starts = true});

    // The three lists grow in step, so one index picks the hero, shine and offer art of the same
    // size. Raising Sizes calls for a picture of each kind with the new number.
    for (int size = 0; size < Sizes; ++size) {
        bundle.ListOfHeroSprites.emplace_back(fmt::format("bonus_offers/vip_hero_{}", size));
        bundle.ListOfHeroAnimSprites.emplace_back(fmt::format("bonus_offers/vip_hero_shine_{}", size));
        bundle.ListOfOfferSprites.emplace_back(fmt::format("bonus_offers/vip_offer_{}", size));
    }
}

}  // namespace Scenes
