#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Connectivity.h"
#include "platform/Web.h"

namespace Desktop {

/// Online while a GET of one address answers with a 2xx status. One probe at a time: a request for a check
/// while one runs waits for its result, and a refresh probes again at most once a second.
class WebConnectivity : public Platform::Connectivity {
public:
    /// Seconds on a clock that only moves on.
    using Seconds = std::function<double()>;
    static constexpr double RefreshInterval = 1, ContinuousInterval = 3;

    WebConnectivity(Platform::Web& web, std::string url, Seconds now = SteadySeconds);
    ~WebConnectivity() override;

    void CheckNow() override;
    void SetContinuous(bool on) override;
    void Refresh() override;
    bool IsReachable() const override;
    void Poll() override;

    static double SteadySeconds();

private:
    struct Probing;

    void Probe();

    Platform::Web& web;
    const std::string url;
    const Seconds now;
    bool continuous = false;
    /// Shared with the answer of the probe in flight, which may come after this has gone.
    std::shared_ptr<Probing> state;
};

}  // namespace Desktop
