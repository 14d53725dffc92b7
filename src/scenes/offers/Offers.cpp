/*
 * Builds the offer corner and the coin flights for a SpecialOffersManager, then has the pack
 * popups added. The corner holds a wallet and two pack icons, and the manager's tag picks its
 * lobby or table layout. Every object made here is stored in the manager's fields, through which
 * it reaches them later. AddOffers reuses an existing manager but always adds a new corner and new
 * popups, so a second call on one scene would duplicate them.
 */
#include "scenes/offers/Offers.h"

#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shop/SpecialOffersManager.h"

namespace Scenes {
namespace {

constexpr float IconSize = 58;
constexpr float PillHeight = 52;

Template FlyingIcon(std::string sprite) {
    return [face = Sprite(sprite)](Object& object) { object.Sized(IconSize, IconSize).Add<Image>(face); };
}

/// A dark pill under a corner button, for its label or countdown.
Text& AddPill(Object& parent, Vec2 at, float width) {
    Object& pill = Kit::AddImage(parent, "kit/pill", at, {width, PillHeight}).Owner();
    return Kit::AddLabel(pill, Theme::Golden, 34, {0, 1}, {width - 24, PillHeight - 8});
}

// Builds the wallet from back to front, so the glow must come before the picture. The whole 200 by
// 200 object is the button, not just the picture.
void AddWallet(Object& corner, SpecialOffersManager& offers) {
    Object& wallet = corner.AddChild("WalletButton").Sized(200, 200);
    Kit::AddImage(wallet, "kit/glow", {0, 20}, {220, 220}).Tint = Theme::Gold.WithAlpha(0.45f);
    Kit::AddImage(wallet, "offers/wallet", {0, 26});
    Object& badge = Kit::AddImage(wallet, "ads/ads", {64, 84}, {70, 60}).Owner();
    Kit::AddWiggle(badge, {.degrees = 12, .seconds = 0.5f, .rest = 1.4f});
    Text& label = AddPill(wallet, {0, -72}, 210);
    Kit::AddPulse(label.Owner(), {.strength = 0.08f, .seconds = 0.5f, .vibrato = 2, .rest = 1.6f});
    Kit::MakeButton(wallet, "Wallet", ButtonSound::Sound::click);
    offers.PurseGO = wallet;
    offers.AdIcon = badge;
    offers.PurseText = label;
}

// The countdown's Text comes back through the last parameter and the icon through the return
// value. The icon is left inactive, so it stays hidden until something activates it.
Object& AddPackIcon(Object& slot, std::string name, std::string_view sprite, Ref<Text>& countdown) {
    Object& icon = slot.AddChild(name).Sized(200, 220);
    Kit::AddImage(icon, "kit/glow", {0, 22}, {230, 230}).Tint = Theme::Gold.WithAlpha(0.5f);
    Object& picture = Kit::AddImage(icon, sprite, {0, 22}).Owner();
    Kit::AddPulse(picture, {.strength = 0.06f, .seconds = 0.6f, .vibrato = 2, .rest = 1.8f, .starts = true});
    countdown = AddPill(icon, {0, -78}, 190);
    Kit::MakeButton(icon, std::move(name));
    icon.SetActive(false);
    return icon;
}

/// The wallet and the pack icons share a corner: in the lobby one of them shows at a time, where the lobby leaves
/// room beside its bar; at the table they stand below the mission strip, the icons sliding in from the edge.
void AddCorner(Object& parent, SpecialOffersManager& offers, bool atTable) {
    Object& corner = parent.AddChild("OfferCorner").Docked(atTable ? Anchor::TopLeft : Anchor::BottomLeft);
    corner.Sized(300, atTable ? 520 : 240);
    // Index 0 puts the corner behind the siblings already under the parent, so an open screen
    // covers it.
    corner.SetSiblingIndex(0);
    if (atTable) corner.At(0, -370);

    // At the table the slots hang from opposite ends of a corner 520 high: 110 below the top and
    // 130 above the bottom puts them 280 apart. In the lobby both sit at the same spot, so a
    // visible wallet and pack icon would overlap.
    Object& walletSlot = corner.AddChild("WalletSlot").Anchored(atTable ? Anchor::Top : Anchor::Centre);
    walletSlot.At(atTable ? -10 : 20, atTable ? -110 : -12);
    AddWallet(walletSlot, offers);

    Object& packSlot = corner.AddChild("PackSlot").Anchored(atTable ? Anchor::Bottom : Anchor::Centre);
    packSlot.At(atTable ? -10 : 20, atTable ? 130 : -12);
    offers.StarterPackGO = AddPackIcon(packSlot, "StarterPack", "offers/starter_icon", offers.StarterTimeText);
    offers.GoldenPackGO = AddPackIcon(packSlot, "GoldenPack", "offers/golden_icon", offers.GoldenTimeText);
    // Both icons share one slot and position, so each needs its own handler, and only one should
    // be active at a time.
    offers.StarterPackGO->Get<Button>()->OnClick.Add(&offers, &SpecialOffersManager::StarterPackButton);
    offers.GoldenPackGO->Get<Button>()->OnClick.Add(&offers, &SpecialOffersManager::GoldenPackButton);
}

// The CollectAnim may be shared with other setup code, so its canvas and list are filled only when
// unset. The lists on the offers manager are overwritten each time.
void AddFlights(Object& manager, Object& parent, SpecialOffersManager& offers) {
    CollectAnim& flight = manager.GetOrAdd<CollectAnim>();
    if (!flight.Canvas) flight.Canvas = parent.Parent();
    const Template chip = FlyingIcon("icons/chip"), vip = FlyingIcon("icons/vip");
    if (flight.ListChipsAndVipToAnim.empty()) flight.ListChipsAndVipToAnim = {chip, chip, vip};
    offers.Flight = flight;
    offers.ListOfChipsAnim = {chip};
    offers.ListForAnimStarterPack = offers.ListForAnimGoldenPack = {chip, chip, vip};
}

}  // namespace

void AddOffers(Object& manager, Object& parent) {
    SpecialOffersManager& offers = manager.GetOrAdd<SpecialOffersManager>();
    // Any tag other than "GameplayManager" gives the lobby layout, so the tag must be set before
    // this call.
    AddCorner(parent, offers, manager.Tag == "GameplayManager");
    AddFlights(manager, parent, offers);
    AddPackPopups(parent, offers);
    offers.WhereToSpawn = parent;
    offers.AccessPackOfferPrefab = AccessPackTemplate;
}

}  // namespace Scenes
