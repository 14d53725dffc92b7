#pragma once

#include <functional>
#include <string>

namespace Zelmor::Sdk {

class SocialNetwork;

/// The service layer's use of the social network: it starts it and tells it the game has opened.
class FacebookManager {
public:
    explicit FacebookManager(SocialNetwork& network) : network(network) {}

    void Init();
    bool IsInitialized() const;
    /// `callback` gets the access token, or the empty text.
    void LoginWithFacebook(std::function<void(std::string)> callback);

    /// The network has answered Init.
    bool hasInitCallback = false;

private:
    void InitCallback();

    SocialNetwork& network;
    std::function<void(std::string)> loginCallback;
};

}  // namespace Zelmor::Sdk
