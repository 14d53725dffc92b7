#pragma once

#include <functional>

namespace Platform {

enum class Reachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// Whether the internet can be reached.
class Connectivity {
public:
    using Listener = std::function<void(bool connected, Reachability)>;

    virtual ~Connectivity() = default;

    /// Every result of CheckNow, and of the continuous mode, reaches this from a later Poll.
    void SetListener(Listener listener) { checked = std::move(listener); }

    /// Starts a check whose result goes to the listener.
    virtual void CheckNow() = 0;
    /// While on, it checks on its own schedule and reports each result.
    virtual void SetContinuous(bool on) = 0;
    /// Checks again, as often as its rate limit allows, and updates IsReachable without telling the listener.
    virtual void Refresh() = 0;
    /// The last result.
    virtual bool IsReachable() const = 0;
    /// Moves checks on without blocking. The engine calls it at the start of each frame.
    virtual void Poll() = 0;

protected:
    void Report(bool connected, Reachability reachability) const {
        if (checked) checked(connected, reachability);
    }

private:
    Listener checked;
};

}  // namespace Platform
