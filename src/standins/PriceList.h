#pragma once

#include <filesystem>
#include <vector>

#include "platform/ProductStore.h"

namespace Standins {

/// Prices from a JSON file: {"currency": "USD", "prices": {"product id": 1.99, ...}}.
class PriceList : public Platform::ProductStore {
public:
    explicit PriceList(std::filesystem::path file) : file(std::move(file)) {}

    void FetchProducts(std::vector<std::string> productIds,
                       std::function<void(std::vector<Platform::ProductMetadata>)> done) override;
    void Poll() override;

private:
    std::filesystem::path file;
    std::vector<std::function<void()>> pending;
};

}  // namespace Standins
