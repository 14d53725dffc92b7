#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ProductStore.h"
#include "sdk/IAPItem.h"

namespace Zelmor::Sdk {

class RemoteConfigManager;
class TimeManager;

/// The catalogue's side of the store and of the sales that remote configuration announces.
class IAPManager {
public:
    IAPManager(IAPItems& catalogue, const TimeManager& time, const RemoteConfigManager& remoteConfig);

    /// Applies the sale value of remote configuration, {"product": sale id, "end": date and time}, or ends the
    /// sale for "{}" or an empty value. A value that cannot be read is logged and changes nothing. One that comes
    /// while the world time is unknown waits for it.
    void SetSaleItem(IAPItem& item, const std::string& data);
    /// Applies the sales that have waited, once the world time is known.
    void ApplyWaitingSales();
    /// The first product with that id, in catalogue order; null if there is none.
    IAPItem::PurchasableItem* FindPurchasableItem(const std::string& productId);
    IAPItem* FindIAPItem(const std::string& productId);
    /// Gives the products the prices that the store knows.
    void OnInitialized(const std::vector<Platform::ProductMetadata>& products);
    IAPItems& Catalogue() { return catalogue; }
    /// Every product id of the catalogue, sale variants included.
    std::vector<std::string> AllProductIds() const;

    /// A store takes a moment to confirm a purchase, and a tap within it is part of the same purchase: longer than
    /// any double tap, shorter than a player's second thought. Seconds of play.
    static constexpr double PurchaseSeconds = 0.5;
    /// Starts a purchase, whichever product it is, unless one is under way; says whether it started.
    bool BeginPurchase();

private:
    IAPItems& catalogue;
    const TimeManager& time;
    const RemoteConfigManager& remoteConfig;
    /// Items by their default product id, with their sale values.
    std::vector<std::pair<std::string, std::string>> waitingSales;
    /// When the purchase under way began, in seconds of play.
    std::optional<double> purchaseBegan;
};

}  // namespace Zelmor::Sdk
