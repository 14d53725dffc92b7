/*
 * Builds the shop screen: a scrolling strip of offer cards, a column of panels on the left and a
 * wall under the strip. AddShop creates or finds the ShopManager, lays out the body and hands the
 * manager its references; AddStrip turns the Cards table into OfferCards and sets up the
 * scrolling, while ShopParts supplies the other panels. The cards receive full lists of pictures
 * and start with placeholder looks, so their final appearance depends on the offer set in
 * TypeOfOfer.
 */
#include "scenes/shop/Shop.h"

#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shop/OfferCard.h"
#include "game/shop/ShopManager.h"
#include "scenes/kit/HueSprite.h"
#include "scenes/menu/Menu.h"
#include "scenes/shop/ShopParts.h"

namespace Scenes {
namespace {

using Offer = OfferCard::Offer;

constexpr float TopBarHeight = 128;
/// The body of the screen, below its top bar; on a taller screen it stays in the middle of the room left.
constexpr Vec2 BodySize{1880, 776};
constexpr float ColumnWidth = 540, Gap = 20;
// The strip takes what the column leaves: 1880 - 540 - 20 = 1320.
constexpr float StripWidth = BodySize.x - ColumnWidth - Gap, StripHeight = 560;
constexpr Vec2 CardSize{300, 540};
constexpr float CardPitch = 330;

struct CardData {
    Offer offer;
    bool bestValue = false, peopleChoice = false;
};

// The strip's order. The pack with the most chips for its price is best value, and the one most bought is the
// people's choice.
constexpr CardData Cards[] = {
    {Offer::gameRules},           {Offer::hint},   {Offer::chips1}, {Offer::chips2},       {Offer::chips3},
    {Offer::chips4, false, true}, {Offer::chips5}, {Offer::chips6}, {Offer::chips7, true}, {Offer::chips8},
};

/// The manager keeps the cards in the order of their offers: the rules, the hints, then the packs in turn.
size_t ListIndex(Offer offer) {
    // The rules and the hints are placed first whatever their enum values. The packs follow by
    // value, so they must stay in ascending order in Offer.
    if (offer == Offer::gameRules) return 0;
    if (offer == Offer::hint) return 1;
    return static_cast<size_t>(offer) + 2;
}

std::vector<Sprite> Sprites(std::string_view pattern) {
    // These lists run differently from ListIndex: packs 1 to 8 at indices 0 to 7, then the rules
    // at 8 and the hint at 9. The pattern is a parameter, hence fmt::runtime, and must contain one
    // placeholder.
    std::vector<Sprite> all;
    for (int pack = 1; pack <= 8; ++pack) all.emplace_back(fmt::format(fmt::runtime(pattern), pack));
    all.emplace_back(fmt::format(fmt::runtime(pattern), "rules"));
    all.emplace_back(fmt::format(fmt::runtime(pattern), "hint"));
    return all;
}

std::string ButtonName(Offer offer) {
    // The hint card's button is named apart, so ProductKey is not asked for a product in its case.
    if (offer == Offer::hint) return "HintAd";
    return "Buy:" + OfferCard::ProductKey(offer);
}

void AddCard(Object& strip, ShopManager& shop, const CardData& data, size_t place) {
    // `place` goes only into the name. The cell gets no position along the strip here; the manager
    // is given the container and CardPitch.
    Object& cell = strip.AddChild(fmt::format("Card{}", place)).Anchored(Anchor::Left).Sized(CardSize.x, CardSize.y);
    OfferCard& card = cell.Add<OfferCard>();
    card.TypeOfOfer = data.offer;
    card.bestValue = data.bestValue;
    card.peopleChoise = data.peopleChoice;
    card.ListOfOffersImages = Sprites("shop/pack{}");
    card.ListOfOffersShadow = Sprites("shop/shadow{}");
    card.ListOfTopIndicatorImages = {Sprite("kit/ribbon_red"), Sprite("kit/ribbon_gold"), Sprite("shop/ribbon_purple")};

    const bool hint = data.offer == Offer::hint;
    Kit::AddImage(cell, hint ? "shop/card_hint" : "shop/card", {}, CardSize);
    card.OfferShadow = Kit::AddImage(cell, "shop/shadow1", {0, -28}, {260, 60});
    card.OfferItem = Kit::AddImage(cell, "shop/pack1", {0, 92}, {280, 240});

    Text& value = Kit::AddLabel(cell, Theme::Golden, 38, {0, -88}, {272, 112});
    value.Style.lineSpacing = -10;
    // These two cards carry a description instead of an amount, so their text is smaller, plain
    // and allowed to wrap.
    if (data.offer == Offer::gameRules || hint) {
        value.Style.font = Theme::Plain;
        value.Style.size = 30;
        value.Style.minSize = Theme::SmallestText;
        value.Style.wraps = true;
    }
    card.TextOfferValue = value;

    // HintRewardText is set on the hint card alone and stays empty on the others.
    if (hint) {
        Text& reward = Kit::AddLabel(cell, Theme::Golden, 60, {70, 40}, {140, 70});
        reward.Owner().Rotation = 8;
        card.HintRewardText = reward;
    }

    Object& ribbon = Kit::AddImage(cell, "kit/ribbon_gold", {0, CardSize.y / 2 - 10}, {296, 84}).Owner();
    card.TopSaleIndicator = ribbon;
    card.TextOnSaleIndicator = Kit::AddLabel(ribbon, Theme::Outlined, 30, {0, 4}, {220, 40});
    // Hidden at first even on the cards flagged bestValue or peopleChoise; the flags alone do not
    // show the ribbon.
    ribbon.SetActive(false);

    const Kit::Hue hue = hint ? Kit::Hue::Green : Kit::Hue::Gold;
    Object& button = Kit::AddImage(cell, Kit::HueSprite("button", hue), {0, -204}, {256, 100}).Owner();
    Text& label = Kit::AddLabel(button, Theme::Outlined, 36, {0, 5}, {224, 52});
    label.Style.minSize = Theme::SmallestText;
    Kit::MakeButton(button, ButtonName(data.offer));
    card.BuyButton = button;
    shop.ListOfOfferCards.push_back(card);
}

void AddStrip(Object& body, ShopManager& shop) {
    // Puts the strip in the body's upper right corner: its centre is at 940 - 660 = 280 across and
    // 388 - 280 = 108 up.
    const Vec2 at{BodySize.x / 2 - StripWidth / 2, BodySize.y / 2 - StripHeight / 2};
    ScrollView& view = Kit::AddScrollView(body, ScrollView::Axis::Horizontal, at, {StripWidth, StripHeight});
    shop.ScrollRect = view;
    Object& content = *view.Content;
    shop.ScrollrectChildOfferContainer = content;
    shop.CardPitch = CardPitch;
    content.SizeDelta = {static_cast<float>(std::size(Cards)) * CardPitch, StripHeight};
    for (size_t place = 0; place < std::size(Cards); ++place) AddCard(content, shop, Cards[place], place);
    // Cards are appended in strip order, but the manager's list follows ListIndex. Sorting keeps
    // that list right if the entries of Cards are rearranged; the cells themselves are not moved.
    std::ranges::sort(shop.ListOfOfferCards, {},
                      [](const Ref<OfferCard>& card) { return ListIndex(card->TypeOfOfer); });
    // About a card and a half a step.
    shop.ScrollRectPosMove = 1.5f * CardPitch / (content.SizeDelta.x - StripWidth);

    constexpr float arrowInset = 6;
    Button& left = Kit::AddRoundButton(body, "ShopLeft", Kit::Hue::Gold, "icons/left",
                                       {at.x - StripWidth / 2 + arrowInset, at.y}, 92);
    left.OnClick.Add(&shop, &ShopManager::ScrollRectButtonLeft);
    Button& right = Kit::AddRoundButton(body, "ShopRight", Kit::Hue::Gold, "icons/left",
                                        {at.x + StripWidth / 2 - arrowInset, at.y}, 92);
    // Both arrows use the left-pointing picture. Only the icon, the button's first child, is
    // turned, so the button's own face keeps its shading.
    right.Owner().Child(0).Rotation = 180;
    right.OnClick.Add(&shop, &ShopManager::ScrollRectButtonRight);
}

}  // namespace

ShopManager& AddShop(Object& manager, Object& parent) {
    ShopManager& shop = manager.GetOrAdd<ShopManager>();
    ScreenMotion& screen = Kit::AddScreen(parent, "Shop.Title", Kit::Backdrop::Opaque);
    screen.Owner().Name = "Shop";
    shop.Screen = screen;
    shop.ShopContainer = screen.Owner();
    screen.TopBar->Owner().AnchoredPosition.y = -HeaderHeight;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(&shop, &ShopManager::BackShopBtn);

    // In the middle of the room below the top bar, however tall the screen.
    Object& body = screen.Content->Owner()
                       .AddChild("Body")
                       .At(0, -(HeaderHeight + TopBarHeight) / 2 + 4)
                       .Sized(BodySize.x, BodySize.y);
    AddStrip(body, shop);
    // The column fills the body's 776 exactly: 486 for the piggy panel, a gap of 14, 128 for the
    // free chips, a gap of 20, and 128 for the last panel, which is measured from the bottom.
    const float columnX = -BodySize.x / 2 + ColumnWidth / 2, top = BodySize.y / 2;
    ShopParts::AddPiggyPanel(body, shop, {columnX, top - 243}, {ColumnWidth, 486});
    ShopParts::AddFreeChips(body, shop, {columnX, top - 486 - 14 - 64}, {ColumnWidth, 128});
    ShopParts::AddNoAds(body, shop, {columnX, -top + 64}, {ColumnWidth, 128});
    // What remains below the strip after the gap: 776 - 560 - 20 = 196. The wall stands on the
    // body's bottom edge, level with the column.
    const float wallHeight = BodySize.y - StripHeight - Gap;
    ShopParts::AddAdWall(body, shop, {BodySize.x / 2 - StripWidth / 2, -top + wallHeight / 2},
                         {StripWidth, wallHeight});

    CollectAnim& flight = screen.Owner().Add<CollectAnim>();
    // Flying icons are placed on the object above `parent`, so `parent` cannot be the topmost one.
    flight.Canvas = parent.Parent();
    shop.Flight = flight;
    shop.ListOfChipsPrefab = {ShopParts::Flyer("shop/fly_chip", {80, 80}),
                              ShopParts::Flyer("shop/fly_chip2", {80, 80})};
    shop.ListOfChipsAndVipPrefab = {ShopParts::Flyer("shop/fly_chip", {80, 80}),
                                    ShopParts::Flyer("shop/fly_vip", {80, 80})};
    shop.ListOfBulbsPrefab = {ShopParts::Flyer("shop/fly_bulb", {72, 88})};

    const ScreenHeader header = GetScreenHeader(manager, parent);
    shop.Profile = header.header;
    shop.Header = header.profile;
    return shop;
}

}  // namespace Scenes
