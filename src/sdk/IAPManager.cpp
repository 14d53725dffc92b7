/*
 * Turns sale values into the active product of a catalogue item, finds products by id and keeps
 * one purchase from being started twice. A sale that comes before the world time is known is
 * parked in waitingSales, and ApplyWaitingSales later sends it through SetSaleItem again. Store
 * metadata is matched to the catalogue by product id.
 */
#include "sdk/IAPManager.h"

#include "platform/OutsideJson.h"

#include "engine/App.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/Ticks.h"
#include "sdk/TimeManager.h"
#include "sdk/Utilities.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

IAPManager::IAPManager(IAPItems& catalogue, const TimeManager& time, const RemoteConfigManager& remoteConfig)
    : catalogue(catalogue), time(time), remoteConfig(remoteConfig) {}

void IAPManager::SetSaleItem(IAPItem& item, const std::string& data) {
    // The first product's id stands for the item in the waiting list, and FindIAPItem leads back
    // from it, so the item must have at least one product.
    const std::string& key = item.AllItems().front().ProductID();
    // The latest value counts.
    std::erase_if(waitingSales, [&](const auto& waiting) { return waiting.first == key; });
    // The waiting entry is already gone here, so an empty value also cancels a sale that was still
    // waiting.
    if (data.empty() || data == "{}") return item.SetDefaultActiveItem();
    const nlohmann::json sale = Platform::OutsideJson::Parse(data).value;
    // Calling value() on anything but an object throws, so other JSON becomes null and fails the
    // string test below.
    const nlohmann::json product = sale.is_object() ? sale.value("product", nlohmann::json()) : nlohmann::json();
    const nlohmann::json endText = sale.is_object() ? sale.value("end", nlohmann::json()) : nlohmann::json();
    if (!product.is_string() || !endText.is_string()) {
        return ZelmManager::LogError(
            fmt::format("The sale of {} is not {{\"product\": id, \"end\": date}}, so it is skipped: {}", key,
                        Platform::OutsideJson::Excerpt(data)));
    }
    const std::optional<IAPItem::DateTime> end = Utilities::ParseDateTime(endText.get<std::string>());
    if (!end) {
        return ZelmManager::LogError(fmt::format("The end of the sale of {} is not a date, so it is skipped: {}", key,
                                                 Platform::OutsideJson::Excerpt(endText.get<std::string>())));
    }
    if (!time.HasServerTime()) {
        ZelmManager::LogVerbose(fmt::format("The sale of {} waits for the world time", key));
        waitingSales.emplace_back(key, data);
        return;
    }
    const int64_t remainingTicks = Ticks::From(*end) - time.GetCurrentServerTicksUTC();
    // Only whole seconds count: 10,000,000 ticks left give 1 and start the sale, while 9,999,999
    // give 0 and fall through to the default, as does an end in the past.
    if (remainingTicks / Ticks::PerSecond > 0) return item.SetSaleActiveItem(product.get<std::string>(), *end);
    item.SetDefaultActiveItem();
}

void IAPManager::ApplyWaitingSales() {
    if (waitingSales.empty() || !time.HasServerTime()) return;
    // The list is emptied before the loop because SetSaleItem erases from waitingSales and may
    // append to it, which would invalidate a loop running over it directly.
    for (const auto& [key, data] : std::exchange(waitingSales, {})) {
        if (IAPItem* item = FindIAPItem(key)) SetSaleItem(*item, data);
    }
}

IAPItem::PurchasableItem* IAPManager::FindPurchasableItem(const std::string& productId) {
    for (auto& [key, item] : catalogue) {
        for (IAPItem::PurchasableItem& product : item.AllItems()) {
            if (product.ProductID() == productId) return &product;
        }
    }
    return nullptr;
}

IAPItem* IAPManager::FindIAPItem(const std::string& productId) {
    for (auto& [key, item] : catalogue) {
        for (const IAPItem::PurchasableItem& product : item.AllItems()) {
            if (product.ProductID() == productId) return &item;
        }
    }
    return nullptr;
}

void IAPManager::OnInitialized(const std::vector<Platform::ProductMetadata>& products) {
    for (const Platform::ProductMetadata& metadata : products) {
        if (IAPItem::PurchasableItem* product = FindPurchasableItem(metadata.productId)) {
            product->InitializeMetadata(metadata);
        } else {
            ZelmManager::LogError("Can't initialize metadata for product ID: " + metadata.productId);
        }
    }
    // Once an answer has come, SetSaleItem may already have chosen a sale product, and a reset
    // here would undo it.
    if (!remoteConfig.HasInitCallback) {
        for (auto& [key, item] : catalogue) item.SetDefaultActiveItem();
    }
}

std::vector<std::string> IAPManager::AllProductIds() const {
    std::vector<std::string> ids;
    for (const auto& [key, item] : catalogue) {
        for (const IAPItem::PurchasableItem& product : item.AllItems()) ids.push_back(product.ProductID());
    }
    return ids;
}

bool IAPManager::BeginPurchase() {
    const double now = Engine::App::Current().Time();
    // A refused tap leaves purchaseBegan alone, so repeated taps don't prolong the wait: after a
    // start at 10.0, a tap at 10.3 is refused and one at 10.5 starts anew. A clock that has gone
    // back doesn't block a purchase.
    if (purchaseBegan && now >= *purchaseBegan && now - *purchaseBegan < PurchaseSeconds - Engine::TimeTolerance) {
        ZelmManager::LogWaring("A purchase is under way; the tap is part of it");
        return false;
    }
    purchaseBegan = now;
    return true;
}

}  // namespace Zelmor::Sdk
