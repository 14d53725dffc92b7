#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Zelmor::Sdk {

/// The social network's own service, shared by everything that uses it. On this desktop it starts a frame after it
/// is asked, its app events go to the tracking journal, and nobody can log in.
class SocialNetwork {
public:
    static constexpr const char* Service = "social";

    /// `host` carries the answers, which come on a later frame.
    explicit SocialNetwork(Engine::Component& host) : host(host) {}

    bool IsInitialized() const { return initialised; }
    /// `done` runs on a later frame, started or not; `hidden` when the game is hidden behind the network's screens.
    void Initialise(std::function<void()> done, std::function<void(bool shown)> hidden = {});
    void ActivateApp();
    /// `done` gets whether the player is logged in, and the access token.
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool, std::string)> done);

private:
    Engine::Component& host;
    bool initialised = false;
};

}  // namespace Zelmor::Sdk
