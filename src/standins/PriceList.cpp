/*
 * Queues each price request and answers it from Poll, reading the file anew for each one, so a
 * changed file shows in the next answer.
 */
#include "standins/PriceList.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/OutsideJson.h"

namespace Standins {

void PriceList::FetchProducts(std::vector<std::string> productIds,
                              std::function<void(std::vector<Platform::ProductMetadata>)> done) {
    pending.push_back([this, productIds = std::move(productIds), done = std::move(done)] {
        std::ifstream in(file);
        const nlohmann::json list = Platform::OutsideJson::Parse(in).value;
        std::vector<Platform::ProductMetadata> products;
        // The object test comes first because value() throws on JSON that is not an object.
        if (!list.is_object() || !list.value("currency", nlohmann::json()).is_string() ||
            !list.value("prices", nlohmann::json()).is_object()) {
            Platform::Log::Error("The price list {} cannot be read", file.string());
        } else {
            const nlohmann::json& prices = list["prices"];
            for (const std::string& id : productIds) {
                // An id without a numeric price is left out, so the answer can be shorter than the
                // request.
                if (const auto price = prices.find(id); price != prices.end() && price->is_number()) {
                    products.push_back({id, price->get<double>(), list["currency"].get<std::string>()});
                }
            }
        }
        done(std::move(products));
    });
}

void PriceList::Poll() {
    // Emptying the queue first lets an answer call FetchProducts; that request waits for the next
    // Poll.
    for (const auto& answer : std::exchange(pending, {})) answer();
}

}  // namespace Standins
