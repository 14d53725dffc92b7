/*
 * Fetches the remote configuration when the component starts and keeps the shop sale from it. The
 * routine starts the cloud services, signs in anonymously if nobody is signed in, registers a
 * listener and then asks for the configuration. A failure to start or to sign in ends it with an
 * error in the log. The answer comes to RemoteConfigLoaded through the listener, which OnDestroy
 * removes.
 */
#include "game/services/RemoteConfig.h"

#include "platform/CloudServices.h"
#include "sdk/Outcome.h"
#include "sdk/RemoteConfigValues.h"

namespace Game {
using Cloud = Platform::CloudServices;
using Zelmor::Sdk::Outcome;

void RemoteConfig::OnStart() {
    Start(FetchRemoteConfig());
}

void RemoteConfig::OnDestroy() {
    if (listener) Services().cloud.RemoveFetchListener(*std::exchange(listener, std::nullopt));
}

Routine RemoteConfig::FetchRemoteConfig() {
    Cloud& cloud = Services().cloud;
    const Outcome started;
    cloud.Initialise("production", started.Receiver());
    while (!started.HasCome()) co_await NextFrame;
    if (started.Failure())
        co_return Log::Error("Remote config: the cloud services did not start: {}", *started.Failure());
    if (!cloud.IsSignedIn()) {
        const Outcome signedIn;
        cloud.SignInAnonymously(signedIn.Receiver());
        while (!signedIn.HasCome()) co_await NextFrame;
        if (signedIn.Failure()) co_return Log::Error("Remote config: the sign-in failed: {}", *signedIn.Failure());
    }
    // Listening first, so that no answer goes by unheard.
    listener = cloud.AddFetchListener([self = Ref(this)](Cloud::Origin origin, const std::string& configuration) {
        if (self) self->RemoteConfigLoaded(origin, configuration);
    });
    // Doubled braces stand for literal ones in the format string, so the default score gives
    // {"score":0}.
    cloud.FetchConfig(fmt::format(R"({{"score":{}}})", userAttributes{}.score), "{}");
}

void RemoteConfig::RemoteConfigLoaded(Cloud::Origin origin, const std::string& configuration) {
    switch (origin) {
        case Cloud::Origin::Default: return Log::Info("Remote config: Nothing Loaded, using default values");
        case Cloud::Origin::Cached:
            return Log::Info("Remote config: Nothing Loaded, using values from previous session");
        case Cloud::Origin::Remote: break;
    }
    Log::Info("Remote config: New settings Loaded");
    // Reached only by a remote answer; default and cached ones return above and leave ShopSale as
    // it was.
    ShopSale = Zelmor::Sdk::RemoteConfigValues(configuration).GetInt("shop.sale", 0);
}

}  // namespace Game
