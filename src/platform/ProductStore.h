#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// What a product costs in the player's currency.
struct ProductMetadata {
    std::string productId;
    double localizedPrice = 0;
    /// ISO 4217.
    std::string isoCode;
};

/// The store that sells the products.
class ProductStore {
public:
    virtual ~ProductStore() = default;

    /// `done` runs once, from a later Poll, with the products it knows; the others are left out.
    virtual void FetchProducts(std::vector<std::string> productIds,
                               std::function<void(std::vector<ProductMetadata>)> done) = 0;
    virtual void Poll() = 0;
};

}  // namespace Platform
