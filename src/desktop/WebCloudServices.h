#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CloudServices.h"
#include "platform/Web.h"

namespace Desktop {

/// The remote configuration from a GET of one address; the player is signed in at once. A good answer, a JSON
/// object, is kept in the cache, which answers in its place when a later fetch fails.
class WebCloudServices : public Platform::LocalAccountCloudServices {
public:
    /// Without a cache file the last good answer is kept for this run only.
    WebCloudServices(Platform::Web& web, std::string url, std::filesystem::path cacheFile);
    ~WebCloudServices() override;

    void FetchConfig(const std::string& userAttributes, const std::string& appAttributes) override;

private:
    void Received(const Platform::WebAnswer& answer);
    /// Says in `problem` why a cache that is there cannot be used.
    std::optional<std::string> Cached(std::string& problem) const;
    void Keep(const std::string& configuration);

    Platform::Web& web;
    const std::string url;
    const std::filesystem::path cacheFile;
    std::optional<std::string> kept;
    /// What the last failed fetch logged.
    std::string lastProblem;
    /// Lets a web answer that comes after this has gone find nothing.
    std::shared_ptr<WebCloudServices*> self;
};

}  // namespace Desktop
