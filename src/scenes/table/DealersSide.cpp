/*
 * Builds the dealer's half of the table: chip tray, discard tray, shoe, gauge and hand. The
 * pictures go under `parent`, while the references go to Table, Dealer, DealerShoe and WastePack,
 * which must already be on `manager` because they are dereferenced unchecked. Dealer and WastePack
 * share the same bank and the same waste pile.
 */
#include "game/table/Dealer.h"
#include "game/table/DealerShoe.h"
#include "game/table/DealerShoeCoverCard.h"
#include "game/table/Table.h"
#include "game/table/WastePack.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

constexpr Vec2 CardSize{132, 182};
constexpr Vec2 TrayAt{0, 480}, DiscardAt{-410, 414}, ShoeAt{560, 382}, GaugeAt{750, 262}, HandAt{0, 324};

void CardTemplate(Object& card) {
    card.Name = "Card";
    card.SizeDelta = CardSize;
    card.Add<Image>();
    card.Add<Card>();
}

// The order of the children makes the shoe look deep: the cards lie at the back, the mouth above
// them, and the front covers both, so a card at the mouth seems to come from inside. The deck must
// not be empty, as its first card goes to the cover.
void AddShoe(Object& parent, Object& manager, const TableData& data) {
    Object& body = Kit::AddImage(parent, "table/shoe", ShoeAt).Owner();
    manager.Get<Table>()->CardsInShoe = Kit::AddImage(body, "table/shoe_cards");
    Object& mouth = Kit::AddImage(body, "", {-55, -55}, CardSize).Owner();
    mouth.Rotation = -45;
    mouth.Add<DealerShoeCoverCard>(data.Deck.front());
    Kit::AddImage(body, "table/shoe_front");

    DealerShoe& shoe = *manager.Get<DealerShoe>();
    shoe.WhereIsCardsSpawned = mouth;
    shoe.CardPrefab = CardTemplate;
    // Stores addresses of the cards in `data`, not copies, so `data` must outlive the shoe and its
    // deck must not be resized.
    for (const CardScriptable& card : data.Deck) shoe.ListOfCardScriptables.push_back(&card);
}

/// The cards left, with the part that is never dealt marked at its foot, and the count until the next shuffle.
void AddGauge(Object& parent, DealerShoe& shoe) {
    Object& gauge = Kit::AddImage(parent, "kit/pill", GaugeAt, {268, 48}).Owner();
    // Three bars lie on the same spot, dark track first, then gold, then red on top. Each runs
    // from 18 to 186 off the pill's left edge; the count's box begins at 191.
    const auto bar = [&](Color color) -> Object& {
        Image& image = Kit::AddImage(gauge, "kit/bar_fill", {18, 0}, {168, 17});
        image.Tint = color;
        return image.Owner().Docked(Anchor::Left);
    };
    bar(Black.WithAlpha(0.5f));
    shoe.CardCountingFillBar = bar(Theme::Gold);
    shoe.CardCountingReshufleFillBar = bar(Theme::Red);
    shoe.CardCountText = Kit::AddLabel(gauge, Theme::Plain, 30, {88, 0}, {62, 36});
}

void AddHand(Object& parent, Dealer& dealer) {
    Object& holder = parent.AddChild("DealerHand").At(HandAt.x, HandAt.y).AddChild("Cards");
    dealer.CardHolderDealer = holder;
    dealer.BustLabel = AddResultLabel(holder);

    Object& plate = Kit::AddImage(holder, "kit/pill", {-122, 0}, {96, 56}).Owner();
    dealer.CardCountText = Kit::AddLabel(plate, Theme::Golden, 38, {}, {80, 44});
    // One group on the pill fades the picture and the number together. It starts at zero, so no
    // count shows before Dealer raises it.
    dealer.CardCountGroup = plate.Add<CanvasGroup>();
    dealer.CardCountGroup->Alpha = 0;
}

}  // namespace

void AddDealersSide(Object& parent, Object& manager, const TableData& data) {
    Dealer& dealer = *manager.Get<Dealer>();
    WastePack& waste = *manager.Get<WastePack>();

    Image& tray = Kit::AddImage(parent, "", TrayAt, {480, 130});
    manager.Get<Table>()->DealerChips = tray;
    dealer.DealerBank = waste.DealerBank = tray.Owner();

    Kit::AddImage(parent, "table/discard", DiscardAt);
    AddShoe(parent, manager, data);
    AddGauge(parent, *manager.Get<DealerShoe>());
    AddHand(parent, dealer);
    // Last, so that cards on their way here pass over everything else on the felt.
    dealer.CardsWastePack = waste.WasteCard = parent.AddChild("WastePack").At(DiscardAt.x + 19, DiscardAt.y - 21);
}

}  // namespace Scenes
