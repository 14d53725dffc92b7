#include "standins/LocalCloudServices.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace Standins {

void LocalCloudServices::Initialise(const std::string&, Done done) {
    if (state == State::Uninitialised) state = State::Initialising;
    pending.push_back([this, done = std::move(done)] {
        state = State::Initialised;
        done({});
    });
}

void LocalCloudServices::SignInAnonymously(Done done) {
    pending.push_back([this, done = std::move(done)] {
        signedIn = true;
        done({});
    });
}

void LocalCloudServices::FetchConfig(const std::string&, const std::string&) {
    pending.push_back([this] {
        Origin origin = Origin::Default;
        std::string configuration = "{}";
        if (std::ifstream in(file); in) {
            std::stringstream text;
            text << in.rdbuf();
            const nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
            if (read.is_object()) {
                origin = Origin::Remote;
                configuration = read.dump();
            } else {
                Platform::Log::Warning("The remote configuration {} is not a JSON object", file.string());
            }
        }
        Answer(origin, configuration);
    });
}

void LocalCloudServices::Poll() {
    for (const auto& answer : std::exchange(pending, {})) answer();
}

}  // namespace Standins
