#pragma once

#include "platform/Connectivity.h"

namespace Standins {

/// The internet is always there; each check answers at the next poll.
class AlwaysOnline : public Platform::Connectivity {
public:
    void CheckNow() override { ++pending; }
    /// Nothing ever changes, so there is nothing to report.
    void SetContinuous(bool) override {}
    void Refresh() override {}
    bool IsReachable() const override { return true; }
    void Poll() override {
        for (; pending > 0; --pending) Report(true, Platform::Reachability::ViaLocalAreaNetwork);
    }

private:
    int pending = 0;
};

}  // namespace Standins
