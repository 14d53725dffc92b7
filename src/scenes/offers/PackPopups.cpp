/*
 * Builds four pack popups from one recipe, AddPackPopup, with the type deciding what goes inside.
 * Common parts come first: the hero art, the contents, the buy button and the close button. The
 * type then decides between an old price and a line of text, and whether there is a countdown. All
 * four are built with the scene under one holder, and the SpecialOffersManager keeps them. The
 * access pack is not among them.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/shell/PopupMotion.h"
#include "game/shop/SpecialOfferPopup.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "scenes/offers/Offers.h"

namespace Scenes {
namespace {

using Type = SpecialOfferPopup::SpecialOfferType;

constexpr Vec2 PanelSize{1120, 660};
constexpr float HeroX = -280, ListX = 250, RowHeight = 80;
/// Where the countdown's tab rests: out to the right of the panel, its inner end tucked behind it.
constexpr float CountdownOutX = 580, CountdownY = 190;

/// A line of what the pack holds: an icon and its text. There is room for four; a shorter list keeps to the middle.
Text& AddRow(Object& panel, int row, std::string_view icon, const Font& font) {
    // Row 0 sits at 190 and each further row 80 lower, so rows 1, 2 and 3 are at 110, 30 and -50.
    // A line is 76 high, which leaves 4 between rows.
    Object& line = panel.AddChild("Row").At(ListX, 190 - row * RowHeight).Sized(480, 76);
    Kit::AddImage(line, icon, {-200, 0}, {68, 68});
    Text& text = Kit::AddLabel(line, font, 46, {40, 0}, {380, 64});
    text.Style.align = Anchor::Left;
    return text;
}

// Each case picks its own row numbers, so a short list is centred by skipping rows rather than by
// measuring. A new type needs a case here, or its panel has no contents.
void AddContents(Object& panel, Type type) {
    const std::string chips = GameUtil::ThousandAndMilionToKM(GameEconomy::StarterPackChips);
    switch (type) {
        case Type::StarterPack:
            AddRow(panel, 0, "icons/chip", Theme::Golden).Set(chips);
            AddRow(panel, 1, "icons/vip", Theme::Plain).SetTerm("SpecialOffer.VipGold");
            AddRow(panel, 2, "ads/ads", Theme::Plain).SetTerm("SpecialOffer.NoAds");
            AddRow(panel, 3, "icons/piggy", Theme::Plain).Set(Format(Translate("SpecialOffer.PiggyBreaks"), 2));
            break;
        case Type::GoldenPack:
            // Two lines start at row 1, not 0, which puts them at 110 and 30.
            AddRow(panel, 1, "icons/chip", Theme::Golden)
                .Set(GameUtil::ThousandAndMilionToKM(GameEconomy::GoldenPackChips));
            AddRow(panel, 2, "icons/vip", Theme::Plain).SetTerm("SpecialOffer.VipGold");
            break;
        case Type::ToHigherTablePack:
            // The paragraph takes the place of rows 0 and 1: it spans 110 to 230, and the line in
            // row 2 reaches up to 68.
            Kit::AddParagraph(panel, "SpecialOffer.HigherTable.Text", {ListX, 170}, {480, 120});
            AddRow(panel, 2, "icons/chip", Theme::Golden)
                .Set(GameUtil::ThousandAndMilionToKM(GameEconomy::GoldenPackChips));
            AddRow(panel, 3, "icons/vip", Theme::Plain).SetTerm("SpecialOffer.VipGold");
            break;
        case Type::GameRulesPack:
            // The counter lives in the loop's header, so the order of the terms is the order on
            // the panel. The rules screen heads its rows with the same terms, so a changed
            // translation shows in both places.
            for (int row = 0;
                 const char* rule : {"Rules.Surrender", "Rules.DoubleAfterSplit", "Rules.Dealer", "Rules.Decks"}) {
                AddRow(panel, row++, "icons/check", Theme::Plain).SetTerm(rule);
            }
            break;
    }
}

/// The price the pack's parts would cost, struck through.
Text& AddOldPrice(Object& panel) {
    Object& old = panel.AddChild("OldPrice").At(ListX, -170).Sized(380, 56);
    Text& text = Kit::AddLabel(old, Theme::Quiet, 40, {}, {360, 52});
    // The strike is added after the text so that it lies over it. Its width is fixed at 240 and
    // does not follow the length of the price.
    Image& strike = Kit::AddImage(old, "kit/rounded", {}, {240, 6});
    strike.Tint = Theme::Red;
    strike.Owner().Rotation = 8;
    return text;
}

void AddCountdown(Object& popup, SpecialOfferPopup& offer) {
    Object& tab = Kit::AddImage(popup, "offers/countdown_tab", {CountdownOutX, CountdownY}, {300, 120}).Owner();
    // This relies on MakePopup having already added the dimmer and the panel: index 1 pushes the
    // panel to 2. On the panel itself the tab would be drawn over it.
    tab.SetSiblingIndex(1);  // behind the panel, above the dimmer
    offer.RemainTimeContainer = tab.Add<CanvasGroup>();
    // The tab starts clear. The popup gets its resting x separately, so the tab can be moved away
    // and still find its place.
    offer.RemainTimeContainer->Alpha = 0;
    offer.RemainTimeShownX = CountdownOutX;
    // The tab spans 430 to 730 and the panel ends at 560, so the tab's inner 130 is hidden. Both
    // labels are shifted by 62 to start past that part: the wider one begins at -18, the hidden
    // part ends at -20.
    Kit::AddLabel(tab, Theme::Quiet, 28, {62, 26}, {150, 34}).SetTerm("SpecialOffer.EndsIn");
    offer.RemainTimeText = Kit::AddLabel(tab, Theme::Golden, 40, {62, -14}, {160, 48});
}

SpecialOfferPopup& AddPackPopup(Object& holder, std::string name, Type type, std::string title, std::string_view hero) {
    Object& popup = holder.AddChild(std::move(name));
    PopupMotion& motion = Kit::MakePopup(popup, std::move(title), PanelSize);
    SpecialOfferPopup& offer = popup.Add<SpecialOfferPopup>();
    offer.Type = type;
    Object& panel = motion.Container->Owner();
    Kit::AddImage(panel, "kit/glow", {HeroX, 10}, {520, 520}).Tint = Theme::Gold.WithAlpha(0.35f);
    Kit::AddImage(panel, hero, {HeroX, 0});
    AddContents(panel, type);
    // The rules pack has no old price, so its OldPriceText stays unset and a paragraph takes that
    // space. Code that fills the price must allow for this.
    if (type != Type::GameRulesPack) {
        offer.OldPriceText = AddOldPrice(panel);
    } else {
        Kit::AddParagraph(panel, "Rules.BuyText", {ListX, -160}, {480, 70});
    }
    offer.BuyBtn = Kit::AddButton(panel, "Buy", {ListX, -250}, {.hue = Kit::Hue::Gold, .size = {400, 112}});
    // Takes the first Text found under the button as the price, so no other Text may come before
    // it.
    offer.PriceText = offer.BuyBtn->Owner().GetAllInChildren<Text>().front();
    Kit::AddGlint(*offer.BuyBtn->Get<Image>(), offer.BuyBtn->Owner(),
                  {.seconds = 1.2f, .rest = 3.5f, .firstAfter = 0.8f});
    offer.CloseBtn = Kit::AddCloseButton(panel, PanelSize, 34, 96);
    // Only the starter and golden packs get a countdown; for the other two, RemainTimeContainer
    // and RemainTimeText stay unset.
    if (type == Type::StarterPack || type == Type::GoldenPack) AddCountdown(popup, offer);
    return offer;
}

}  // namespace

void AddPackPopups(Object& parent, SpecialOffersManager& offers) {
    Object& holder = parent.AddChild("PackOffers").Stretched();
    offers.StarterPackPopup =
        AddPackPopup(holder, "StarterPackOffer", Type::StarterPack, "SpecialOffer.Starter.Title", "offers/starter_hero")
            .Owner();
    offers.GoldenPackPopup =
        AddPackPopup(holder, "GoldenPackOffer", Type::GoldenPack, "SpecialOffer.Golden.Title", "offers/golden_hero")
            .Owner();
    offers.ToHigherTablePackPopup = AddPackPopup(holder, "HigherTableOffer", Type::ToHigherTablePack,
                                                 "SpecialOffer.HigherTable.Title", "offers/higher_hero")
                                        .Owner();
    offers.GameRulePackPopUp =
        AddPackPopup(holder, "RulesPackOffer", Type::GameRulesPack, "SpecialOffer.Rules.Title", "offers/rules_hero")
            .Owner();
    // It comes up with the house rules while their pack is not owned.
    offers.GameRulePackPopUp->ReadyAhead = true;
}

}  // namespace Scenes
