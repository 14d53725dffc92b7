#pragma once

#include <filesystem>
#include <vector>

#include "platform/CloudServices.h"

namespace Standins {

/// The cloud services on this device: the player is signed in at once, and the remote configuration is a file,
/// if there is one.
class LocalCloudServices : public Platform::CloudServices {
public:
    explicit LocalCloudServices(std::filesystem::path configuration) : file(std::move(configuration)) {}

    void Initialise(const std::string& environment, Done done) override;
    State GetState() const override { return state; }
    bool IsSignedIn() const override { return signedIn; }
    void SignInAnonymously(Done done) override;
    void FetchConfig(const std::string& userAttributes, const std::string& appAttributes) override;
    void Poll() override;

private:
    std::filesystem::path file;
    State state = State::Uninitialised;
    bool signedIn = false;
    std::vector<std::function<void()>> pending;
};

}  // namespace Standins
