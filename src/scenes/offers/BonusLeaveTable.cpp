/*
 * Dresses a bare popup object: it adds the LeaveTablePopupOffer, builds the panel, and hands that
 * component the texts and buttons it works with. The description and the gold button get no
 * wording here. The header and profile are passed in, since neither belongs to the popup.
 */
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shop/LeaveTablePopupOffer.h"
#include "scenes/offers/BonusOffers.h"

namespace Scenes {
namespace {

constexpr Vec2 PanelSize{1040, 740};
constexpr Vec2 ButtonSize{400, 120};

}  // namespace

void LeaveTableOfferTemplate(Object& popup, Object& header, Profile& profile) {
    popup.Name = "LeaveTableOffer";
    LeaveTablePopupOffer& offer = popup.Add<LeaveTablePopupOffer>();
    Object& panel = Kit::MakePopup(popup, "LeaveTableOffer.Title", PanelSize).Container->Owner();
    Kit::AddImage(panel, "bonus_offers/leave_table", {0, 135});

    Text& description = Kit::AddParagraph(panel, "", {0, -90}, {880, 120});
    offer.DesText = description;

    offer.SkipBtn = Kit::AddButton(panel, "Skip", {-230, -262},
                                   {.hue = Kit::Hue::Red, .term = "LeaveTableOffer.Skip", .size = ButtonSize});
    Button& claim = Kit::AddButton(panel, "Buy", {230, -262}, {.hue = Kit::Hue::Gold, .size = ButtonSize});
    offer.BuyBtn = claim;
    // The label is taken as the button's first child, so this depends on the order in which
    // Kit::AddButton builds its parts.
    offer.BuyBtnPriceText = claim.Owner().Child(0).Get<Text>();
    Kit::AddPulse(claim.Owner(), {.strength = 0.06f, .seconds = 0.5f, .vibrato = 3, .rest = 1.6f, .starts = true});

    offer.ProfileHeader = header;
    offer.HeaderProfile = profile;
}

}  // namespace Scenes
