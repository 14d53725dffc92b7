#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Handlers run in the order they were added, each only while its owner lives.
/// A handler may add or remove handlers, itself included, or destroy its owner.
template <class... Args>
class Event {
public:
    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const auto& entry) { return !entry->owner.IsAlive(); });
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <std::derived_from<Tracked> Owner>
    void Add(Owner* owner, void (Owner::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(const Tracked* owner) {
        for (const auto& entry : subscriptions) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
    }

    void RemoveAll() {
        for (const auto& entry : subscriptions) entry->owner = nullptr;
    }

    void Invoke(Args... args) const {
        for (const auto& entry : std::vector(subscriptions)) {
            if (entry->owner.IsAlive()) entry->handler(args...);
        }
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace Engine
