// A first cut; the real catalogue replaces it.
#include "sdk/IAPItem.h"

namespace Zelmor::Sdk {

IAPItem::IAPItem(ProductType type, std::string defaultProductId, std::vector<std::string> saleProductIds) : type(type) {
    purchasableItems.emplace_back(std::move(defaultProductId));
    for (std::string& id : saleProductIds) purchasableItems.emplace_back(std::move(id));
}

void IAPItem::AddProduct() const {
    if (rewardCallback) rewardCallback();
}

}  // namespace Zelmor::Sdk
