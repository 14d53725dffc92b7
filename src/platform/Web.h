#pragma once

#include <functional>
#include <string>

namespace Platform {

struct WebAnswer {
    bool ok = false;
    std::string body;
    /// Why the request failed.
    std::string error;
};

class Web {
public:
    virtual ~Web() = default;

    /// Starts a GET and returns at once. `done` runs exactly once, from a later Poll.
    virtual void Get(const std::string& url, std::function<void(const WebAnswer&)> done) = 0;
    /// Moves the requests on without blocking. The engine calls it at the start of each frame.
    virtual void Poll() = 0;
};

}  // namespace Platform
