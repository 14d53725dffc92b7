/*
 * Connects the bonus popups to the managers that open them. The managers get template functions
 * rather than finished popups, so a popup's objects are made only when its template runs. The
 * shared CollectAnim is filled first.
 */
#include "scenes/offers/BonusOffers.h"

#include "game/shell/Profile.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shop/OutOfChipsManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

Template FlyingIcon(std::string sprite, float size) {
    return [face = Sprite(sprite), size](Object& object) { object.Sized(size, size).Add<Image>(face); };
}

void FillFlight(CollectAnim& flight, Object& parent) {
    // Each field is filled only if still unset, because GetOrAdd may return a CollectAnim that
    // other setup code has already configured.
    if (!flight.Canvas) flight.Canvas = parent.Parent();
    if (flight.ListOfChipsToAnim.empty()) flight.ListOfChipsToAnim = {FlyingIcon("icons/chip", 64)};
    if (flight.ListVipToAnim.empty()) flight.ListVipToAnim = {FlyingIcon("icons/vip", 64)};
}

}  // namespace

void AddBonusOffers(Object& manager, Object& parent) {
    FillFlight(manager.GetOrAdd<CollectAnim>(), parent);

    SpecialOffersManager& offers = manager.GetOrAdd<SpecialOffersManager>();
    offers.VipBundlePackPrefab = VipBundlePackTemplate;
    const ScreenHeader header = GetScreenHeader(manager, parent);
    // The header is looked up now but used when the template runs, so the lambda keeps Refs
    // instead of references to the local struct.
    offers.LeaveTableOfferPrefab = [header = Ref(header.header), profile = Ref(header.profile)](Object& popup) {
        LeaveTableOfferTemplate(popup, *header, *profile);
    };

    OutOfChipsManager& outOfChips = manager.GetOrAdd<OutOfChipsManager>();
    outOfChips.OutOfChipPrefab = OutOfChipPopupTemplate;
    outOfChips.ParentObjectMenu = parent;
    outOfChips.ParentObjectGameplay = parent;
}

}  // namespace Scenes
