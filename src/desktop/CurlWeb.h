#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "platform/Web.h"

namespace Desktop {

/// Fetches http and https addresses. Requests still pending when it is destroyed are dropped unanswered.
class CurlWeb : public Platform::Web {
public:
    static constexpr size_t MaxBodyBytes = 1 << 20;

    /// `timeLimit` covers a whole request, with its redirects.
    explicit CurlWeb(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));
    ~CurlWeb() override;

    void Get(const std::string& url, std::function<void(const Platform::WebAnswer&)> done) override;
    void Poll() override;

private:
    struct Library;
    class Request;

    std::chrono::milliseconds timeLimit;
    /// Opened by the first request, so that a game that makes none pays nothing, on a thread of its own; the
    /// requests made meanwhile start once it is open.
    std::future<std::unique_ptr<Library>> opening;
    std::unique_ptr<Library> library;
    std::vector<std::unique_ptr<Request>> requests;
};

}  // namespace Desktop
