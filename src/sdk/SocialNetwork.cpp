/*
 * Answers requests through the host with a delay of 0 and records app activation in tracking;
 * empty callbacks are skipped.
 */
#include "sdk/SocialNetwork.h"

#include "engine/App.h"
#include "platform/Tracking.h"

namespace Zelmor::Sdk {

void SocialNetwork::Initialise(std::function<void()> done, std::function<void(bool)>) {
    host.After(0, [this, done = std::move(done)] {
        // Set first, so that done already sees IsInitialized() as true.
        initialised = true;
        if (done) done();
    });
}

void SocialNetwork::ActivateApp() {
    Engine::Services().tracking.Record(Service, "activateApp", "{}");
}

void SocialNetwork::LogIn(const std::vector<std::string>&, std::function<void(bool, std::string)> done) {
    host.After(0, [done = std::move(done)] {
        if (done) done(false, {});
    });
}

}  // namespace Zelmor::Sdk
