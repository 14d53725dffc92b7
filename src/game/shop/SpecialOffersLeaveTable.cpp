/*
 * Adds up what the human seats have won and lets that sum decide whether a leave-table offer
 * shows, and of which type. LeaveTableOfferPopupSpawn does not repeat the tests of
 * CanShowLeaveTableOffer, so the caller asks that first.
 */
#include "game/shop/LeaveTablePopupOffer.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {

int64_t SpecialOffersManager::GetPlayerProfit() const {
    const Dealer* dealer = Get<Dealer>();
    if (!dealer) return 0;
    int64_t profit = 0;
    for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
        if (seat && !seat->Bot) profit += seat->PlayerProfit;
    }
    return profit;
}

bool SpecialOffersManager::CanShowLeaveTableOffer() const {
    return !LeaveTableAlreadyClaimed && LeaveTablePopupOffer::TypeOf(GetPlayerProfit()) != leaveTableOfferType::None;
}

void SpecialOffersManager::LeaveTableOfferPopupSpawn(std::function<void()> callbackOnClose) {
    if (!LeaveTableOfferPrefab || !WhereToSpawn) return;
    // A second press of the leave control while the offer is up opens no second offer.
    if (WhereToSpawn->Find("LeaveTableOffer")) return;
    // Read once, so that the type and the amount passed to the popup come from the same sum.
    const int64_t profit = GetPlayerProfit();
    LeaveTablePopupOffer& popup = *SpawnBonusOffer(LeaveTableOfferPrefab).Get<LeaveTablePopupOffer>();
    popup.specialOffersManagerScript = *this;
    popup.Open(LeaveTablePopupOffer::TypeOf(profit), profit, std::move(callbackOnClose));
}

// WhereToSpawn is used untested here, so a caller tests it first, as LeaveTableOfferPopupSpawn
// does.
Object& SpecialOffersManager::SpawnBonusOffer(const Template& prefab) {
    Object& popup = WhereToSpawn->Instantiate(prefab);
    popup.Stretched();
    popup.Scale = {1, 1};
    return popup;
}

}  // namespace Game
