#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The cloud services core: an account for the player, and the remote configuration.
class CloudServices {
public:
    enum class State { Uninitialised, Initialising, Initialised };
    enum class Origin { Default = 0, Cached = 1, Remote = 2 };
    /// Why it failed, or nothing on success.
    using Done = std::function<void(std::optional<std::string> failure)>;
    /// The configuration is the text of a JSON object.
    using Fetched = std::function<void(Origin, const std::string& configuration)>;

    virtual ~CloudServices() = default;

    /// Each `done` runs exactly once, from a later Poll.
    virtual void Initialise(const std::string& environment, Done done) = 0;
    virtual State GetState() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignInAnonymously(Done done) = 0;

    /// Every answer goes to every listener added by then. The attributes are the text of JSON objects.
    virtual void FetchConfig(const std::string& userAttributes, const std::string& appAttributes) = 0;
    /// Returns a number that takes the listener off again.
    virtual int AddFetchListener(Fetched listener) = 0;
    virtual void RemoveFetchListener(int listener) = 0;

    virtual void Poll() = 0;
};

}  // namespace Platform
