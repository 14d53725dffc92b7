#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProductStore.h"

namespace Zelmor::Sdk {

/// One thing that the game sells, with the sale variants that it can switch to.
class IAPItem {
public:
    enum class ProductType { Consumable, NonConsumable };
    using DateTime = std::chrono::system_clock::time_point;

    /// One sellable variant, and its price once the store has told it.
    class PurchasableItem {
    public:
        explicit PurchasableItem(std::string productId) : productID(std::move(productId)) {}

        void InitializeMetadata(const Platform::ProductMetadata& metadata);

        const std::string& ProductID() const { return productID; }
        /// "USD 4.99", written as the current language writes numbers; empty until the store has answered.
        std::string Price() const;
        double PriceDecimal() const { return priceDecimal; }
        bool IsInitialized() const { return isInitialized; }
        const std::string& IsoCode() const { return isoCode; }

    private:
        std::string productID;
        double priceDecimal = 0;
        bool isInitialized = false;
        std::string isoCode;
    };

    /// Offers the default product until a sale switches it.
    IAPItem(ProductType type, std::string defaultProductId, std::vector<std::string> saleProductIds = {});

    void SetReward(std::function<void()> callback) { rewardCallback = std::move(callback); }
    void OnSaleEnded(std::function<void()> callback) { saleEndCallback = std::move(callback); }
    void SetDefaultActiveItem();
    /// Offers that sale variant until `end`. An id that is not one of the item's sale variants changes nothing.
    void SetSaleActiveItem(const std::string& productId, DateTime end);
    /// The time left in the sale, "1d 05h" or "03 04 05", or empty if there is none; ends a sale that is over.
    std::string TimeToEndSale();
    /// How much cheaper the active product is than the default one: "50%".
    std::string SalePercentageDiscount() const;
    std::string SaleDefaultOldPrice() const;
    /// Grants the item, unless a purchase is under way (a second tap on a buy button, whichever screen shows it);
    /// says whether it did. The caller's follow-up (sound, flight, closing its popup) goes with the grant.
    bool AddProduct() const;

    ProductType GetProductType() const { return type; }
    const std::vector<PurchasableItem>& AllItems() const { return purchasableItems; }
    std::vector<PurchasableItem>& AllItems() { return purchasableItems; }
    const PurchasableItem& ActiveItem() const { return purchasableItems[activeItem]; }
    bool IsSale() const { return isSale; }
    DateTime SaleEnd() const { return saleEndDateTime; }
    /// From now, on the device's clock, to the end of the sale.
    std::chrono::system_clock::duration timeToEndSale() const;

private:
    ProductType type;
    std::vector<PurchasableItem> purchasableItems;
    size_t activeItem = 0;
    bool isSale = false;
    DateTime saleEndDateTime{};
    std::function<void()> rewardCallback, saleEndCallback;
};

/// The catalogue: product keys and their items, in the order they were added.
using IAPItems = std::vector<std::pair<std::string, IAPItem>>;

}  // namespace Zelmor::Sdk
