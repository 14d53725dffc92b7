/*
 * Builds the rating request with a smaller blue button for later and a gold one for rating, and
 * leaves both to the RateUsPopup, since no click handler is attached here.
 */
#include "game/shell/PopupMotion.h"
#include "game/shell/RateUsPopup.h"
#include "scenes/popups/Popups.h"

namespace Scenes {

void RateUsTemplate(Object& popup) {
    popup.Name = "RateUs";
    RateUsPopup& rate = popup.Add<RateUsPopup>();
    Object& panel = Kit::MakePopup(popup, "RateUs.Title", {900, 720}).Container->Owner();
    Kit::AddImage(panel, "rateus/stars", {0, 150});
    Kit::AddParagraph(panel, "RateUs.Text", {0, -60}, {800, 140});
    rate.LaterButton = Kit::AddButton(panel, "Close", {-190, -255}, {.hue = Kit::Hue::Blue, .term = "RateUs.Later"});
    rate.RateUsButton =
        Kit::AddButton(panel, "Rate", {190, -255}, {.hue = Kit::Hue::Gold, .term = "RateUs.Rate", .size = {340, 108}});
}

}  // namespace Scenes
