#pragma once

#include <string>

#include "platform/TimeService.h"

namespace Desktop {

/// The world time from a GET of the time service's address.
class WebTimeService : public Platform::TimeService {
public:
    WebTimeService(Platform::Web& web, std::string url) : web(web), url(std::move(url)) {}

    void Request(std::function<void(const Platform::WebAnswer&)> done) override { web.Get(url, std::move(done)); }
    /// The web's own poll delivers the answers.
    void Poll() override {}

private:
    Platform::Web& web;
    const std::string url;
};

}  // namespace Desktop
