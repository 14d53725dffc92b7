/*
 * Starts the social network, signals an app activation once it is up, and passes a login's result
 * to the caller. Init either finds the network running and activates at once, or waits for
 * InitCallback to do so. The callbacks given to the network capture this object, so it has to
 * outlive them.
 */
#include "sdk/FacebookManager.h"

#include "sdk/SocialNetwork.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

void FacebookManager::Init() {
    hasInitCallback = false;
    if (network.IsInitialized()) {
        hasInitCallback = true;
        network.ActivateApp();
        return ZelmManager::LogVerbose("Facebook Already initialized, signal an app activation App Event");
    }
    network.Initialise([this] { InitCallback(); });
}

void FacebookManager::InitCallback() {
    // Marks that an answer came, not that it was good: it is set on failure too.
    hasInitCallback = true;
    if (!network.IsInitialized()) return ZelmManager::LogError("Facebook Failed to Initialize");
    network.ActivateApp();
    ZelmManager::LogVerbose("Facebook sucessfuly initialized");
}

bool FacebookManager::IsInitialized() const {
    return network.IsInitialized();
}

void FacebookManager::LoginWithFacebook(std::function<void(std::string)> callback) {
    loginCallback = std::move(callback);
    network.LogIn({"public_profile", "email"}, [this](bool loggedIn, std::string token) {
        if (!loggedIn) ZelmManager::LogVerbose("User cancelled login");
        // A cancelled login still reaches the caller, with empty text in place of the token.
        if (loginCallback) loginCallback(loggedIn ? std::move(token) : std::string());
    });
}

}  // namespace Zelmor::Sdk
