#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    /// Each fetch is answered once, from a later Poll, to every listener there is by then. The attributes are
    /// the text of JSON objects.
    virtual void FetchConfig(const std::string& userAttributes, const std::string& appAttributes) = 0;
    /// Returns a number that takes the listener off again.
    virtual int AddFetchListener(Fetched listener) {
        listeners.emplace(++lastListener, std::move(listener));
        return lastListener;
    }
    virtual void RemoveFetchListener(int listener) { listeners.erase(listener); }

    virtual void Poll() = 0;

protected:
    /// To every listener, even if one of them takes another off.
    void Answer(Origin origin, const std::string& configuration) const {
        for (const auto& [id, listener] : std::map(listeners)) {
            if (listeners.contains(id)) listener(origin, configuration);
        }
    }

private:
    std::map<int, Fetched> listeners;
    int lastListener = 0;
};

/// Cloud services whose account needs no server: it starts, and signs the player in, at the next poll.
class LocalAccountCloudServices : public CloudServices {
public:
    void Initialise(const std::string&, Done done) override {
        if (state == State::Uninitialised) state = State::Initialising;
        Later([this, done = std::move(done)] {
            state = State::Initialised;
            done({});
        });
    }
    State GetState() const override { return state; }
    bool IsSignedIn() const override { return signedIn; }
    void SignInAnonymously(Done done) override {
        Later([this, done = std::move(done)] {
            signedIn = true;
            done({});
        });
    }
    void Poll() override {
        for (const auto& answer : std::exchange(pending, {})) answer();
    }

protected:
    /// Runs `answer` at the next poll.
    void Later(std::function<void()> answer) { pending.push_back(std::move(answer)); }

private:
    State state = State::Uninitialised;
    bool signedIn = false;
    std::vector<std::function<void()>> pending;
};

}  // namespace Platform
