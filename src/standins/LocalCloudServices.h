#pragma once

#include <filesystem>
#include <vector>

#include "platform/CloudServices.h"

namespace Standins {

/// The cloud services on this device: the player is signed in at once, and the remote configuration is a file,
/// if there is one.
class LocalCloudServices : public Platform::LocalAccountCloudServices {
public:
    explicit LocalCloudServices(std::filesystem::path configuration) : file(std::move(configuration)) {}

    void FetchConfig(const std::string& userAttributes, const std::string& appAttributes) override;

private:
    std::filesystem::path file;
    /// A file that cannot be used is told of once.
    bool warned = false;
};

}  // namespace Standins
