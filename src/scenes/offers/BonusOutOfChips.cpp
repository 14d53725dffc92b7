/*
 * Builds a popup of three equal cards: free chips for watching an ad on the left, then two priced
 * offers. AddCard makes the common frame and returns references to the parts that differ, which
 * the template stores in the OutOfChipPopup. The prices, amounts and final pictures are not set
 * here.
 */
#include "game/shell/PopupMotion.h"
#include "game/shop/OutOfChipPopup.h"
#include "scenes/offers/BonusOffers.h"

namespace Scenes {
namespace {

constexpr Vec2 PanelSize{1580, 840};
constexpr Vec2 CardSize{470, 610};
// Column centres fall at -505, 0 and 505. With cards 470 wide that leaves 35 between neighbours,
// and the outer edges at 740 stay inside the panel's half width of 790.
constexpr float CardsY = -60, CardGap = 505;
// Inside a card, whose half height is 305, the picture spans 15 to 255, the value -140 to -20 and
// the button -278 to -166, so a taller part soon touches the next.
constexpr Vec2 PictureAt{0, 135}, PictureSize{300, 240};
constexpr Vec2 ValueAt{0, -80}, ValueBox{430, 120};
constexpr Vec2 ButtonAt{0, -222}, ButtonSize{390, 112};

struct Card {
    Image& picture;
    Text& value;
    Object& face;
};

Card AddCard(Object& panel, int column, std::string_view picture) {
    Object& face =
        Kit::AddImage(panel, "bonus_offers/card", {CardGap * static_cast<float>(column - 1), CardsY}, CardSize).Owner();
    Image& image = Kit::AddImage(face, picture, PictureAt, PictureSize);
    Text& value = Kit::AddLabel(face, Theme::Golden, 44, ValueAt, ValueBox);
    value.Style.lineSpacing = -6;
    return {image, value, face};
}

Button& AddPriceButton(Object& card, std::string name) {
    Button& button = Kit::AddButton(card, std::move(name), ButtonAt, {.hue = Kit::Hue::Gold, .size = ButtonSize});
    Kit::AddPulse(button.Owner(), {.strength = 0.05f, .seconds = 0.5f, .vibrato = 3, .rest = 2.2f, .starts = true});
    return button;
}

Template FlyingIcon(std::string sprite) {
    return [face = Sprite(sprite)](Object& object) { object.Sized(64, 64).Add<Image>(face); };
}

}  // namespace

void OutOfChipPopupTemplate(Object& popup) {
    popup.Name = "OutOfChips";
    OutOfChipPopup& offer = popup.Add<OutOfChipPopup>();
    Object& panel = Kit::MakePopup(popup, "OutOfChips.Title", PanelSize).Container->Owner();
    offer.CloseButton = Kit::AddCloseButton(panel, PanelSize);
    Kit::AddLabel(panel, Theme::Quiet, 36, {0, PanelSize.y / 2 - 112}, {1100, 48}).SetTerm("OutOfChips.Text");

    const Card free = AddCard(panel, 0, "bonus_offers/free_chips");
    Kit::AddRibbon(free.face, Kit::Hue::Green, {0, CardSize.y / 2 - 10}, 330).SetTerm("OutOfChips.Free");
    offer.ValueOfPackTextOffer_Ad = free.value;
    offer.BuyBtnOffer_Ad = Kit::AddButton(free.face, "WatchAd", ButtonAt,
                                          {.term = "OutOfChips.Watch", .icon = "ads/ads", .size = ButtonSize});

    const Card first = AddCard(panel, 1, "bonus_offers/chips_small");
    offer.OfferImageOffer1 = first.picture;
    offer.ValueOfPackTextOffer1 = first.value;
    offer.BuyBtnOffer1 = AddPriceButton(first.face, "BuyOffer0");

    const Card second = AddCard(panel, 2, "bonus_offers/chips_large");
    offer.OfferImageOffer2 = second.picture;
    offer.ValueOfPackTextOffer2 = second.value;
    offer.BuyBtnOffer2 = AddPriceButton(second.face, "BuyOffer1");

    // The sprites go in without names, so position alone tells them apart; keep this order. The
    // first two match the pictures the cards start with.
    for (const char* picture : {"chips_small", "chips_large", "chips_medium", "gold_wheel"}) {
        offer.ListOfOutOfChipsSpriteOffers.emplace_back(fmt::format("bonus_offers/{}", picture));
    }
    offer.ListOfChipsAndVipPrefab = {FlyingIcon("icons/chip"), FlyingIcon("icons/vip")};
}

}  // namespace Scenes
