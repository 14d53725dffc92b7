/*
 * Lays out the full-screen card, a poster behind and a safe area with label, close button and
 * caption in front, and hands the close button and countdown text to its HouseAdCard.
 */
#include "scenes/ads/HouseAd.h"

#include "game/services/HouseAdCard.h"

namespace Scenes {

void HouseAdCardTemplate(Object& card) {
    card.Name = "HouseAd";
    HouseAdCard& ad = card.Add<HouseAdCard>();

    Image& poster = Kit::AddImage(card, "ads/house_card");
    poster.Crops = true;
    // The negative margin carries the poster, and the touch target on the same object, 200 units
    // past the card on the left and right.
    poster.Owner().Stretched(-200, 0).Add<TouchTarget>().CatchesWhenClear = true;

    Object& safe = card.AddChild("SafeArea").Stretched(60, 40);
    Object& tag = Kit::AddImage(safe, "kit/pill", {0, 0}, {330, 64}).Owner().Docked(Anchor::TopLeft);
    Kit::AddLabel(tag, Theme::Quiet, 30, {}, {290, 48}).SetTerm("Ad.House.Label");
    ad.CloseButton =
        Kit::AddRoundButton(safe, "Close", Kit::Hue::Navy, "icons/close", {}, 110).Owner().Docked(Anchor::TopRight);

    Object& caption = Kit::AddImage(safe, "kit/pill", {0, 40}, {1060, 190}).Owner().Docked(Anchor::Bottom);
    Kit::AddLabel(caption, Theme::Golden, 64, {0, 36}, {980, 80}).SetTerm("Ad.House.Tagline");
    // No term is set, unlike for the tagline, so the words are left to whoever holds ad.Countdown.
    ad.Countdown = Kit::AddLabel(caption, Theme::Plain, 40, {0, -46}, {980, 56});
}

}  // namespace Scenes
