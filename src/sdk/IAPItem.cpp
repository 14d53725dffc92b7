/*
 * Keeps a product's default variant and its sale variants in one list and tracks which is on
 * offer. Prices stay empty until the store's metadata arrives. A sale's end is noticed only when
 * TimeToEndSale is called, so something has to keep asking for the time left.
 */
#include "sdk/IAPItem.h"

#include "engine/App.h"
#include "platform/Clock.h"
#include "sdk/IAPManager.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

void IAPItem::PurchasableItem::InitializeMetadata(const Platform::ProductMetadata& metadata) {
    isInitialized = true;
    isoCode = metadata.isoCode;
    priceDecimal = metadata.localizedPrice;
}

std::string IAPItem::PurchasableItem::Price() const {
    return isInitialized ? Engine::Format("{0} {1:N2}", isoCode, priceDecimal) : std::string();
}

IAPItem::IAPItem(ProductType type, std::string defaultProductId, std::vector<std::string> saleProductIds) : type(type) {
    // The default product takes index 0, which the discount, the old price and the return from a
    // sale all rely on.
    purchasableItems.emplace_back(std::move(defaultProductId));
    for (std::string& id : saleProductIds) purchasableItems.emplace_back(std::move(id));
    SetDefaultActiveItem();
}

void IAPItem::SetDefaultActiveItem() {
    isSale = false;
    activeItem = 0;
}

void IAPItem::SetSaleActiveItem(const std::string& productId, DateTime end) {
    // Starts at 1 so that the default product can't be put on sale.
    for (size_t i = 1; i < purchasableItems.size(); ++i) {
        if (purchasableItems[i].ProductID() != productId) continue;
        isSale = true;
        saleEndDateTime = end;
        activeItem = i;
    }
}

std::chrono::system_clock::duration IAPItem::timeToEndSale() const {
    return saleEndDateTime - Engine::Services().clock.UtcNow();
}

std::string IAPItem::TimeToEndSale() {
    if (!isSale) return {};
    const auto left = timeToEndSale();
    if (left < std::chrono::system_clock::duration::zero()) {
        // Switches back before the callback runs, so the callback sees the default product on
        // offer and may set a new sale without it being undone.
        SetDefaultActiveItem();
        if (saleEndCallback) saleEndCallback();
        return {};
    }
    using namespace std::chrono;
    const auto days = floor<std::chrono::days>(left);
    const auto hours = floor<std::chrono::hours>(left);
    // Hours are the total, not the remainder after days, so taking them off leaves less than one
    // hour for the minutes.
    const auto minutes = floor<std::chrono::minutes>(left - hours);
    const auto seconds = floor<std::chrono::seconds>(left - hours - minutes);
    // More than one whole day; a sale with exactly one day left counts its 24 hours.
    if (left > std::chrono::days(1)) {
        // With 29 h 30 min left, days is 1 and hours 29, giving "1d 05h"; exactly 24 h falls
        // through to "24 00 00".
        return Engine::Format("{0:D1}d {1:D2}h", days.count(), (hours - days).count());
    }
    return Engine::Format("{0:D2} {1:D2} {2:D2}", hours.count(), minutes.count(), seconds.count());
}

std::string IAPItem::SalePercentageDiscount() const {
    const double full = purchasableItems.front().PriceDecimal();
    // A default price of 10 and an active one of 5 give 1 - 5/10, or "50%". A default price of 0,
    // as before the store answers, gives 0% instead of a division by zero.
    return Engine::Format("{0:0%}", full > 0 ? 1 - ActiveItem().PriceDecimal() / full : 0.0);
}

std::string IAPItem::SaleDefaultOldPrice() const {
    return purchasableItems.front().Price();
}

bool IAPItem::AddProduct() const {
    // Checked first, so an item without a reward never begins a purchase.
    if (!rewardCallback) {
        ZelmManager::LogError("There is no reward set for IAP!");
        return false;
    }
    // Every buy button of the game comes here, so this is where one purchase is told from the next.
    if (ZelmManager::I && !ZelmManager::I->IAPManager().BeginPurchase()) return false;
    rewardCallback();
    return true;
}

}  // namespace Zelmor::Sdk
