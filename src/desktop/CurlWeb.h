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
    static constexpr std::chrono::milliseconds UsualTimeLimit = std::chrono::seconds(5);

    /// When the library is opened: at the first request, there and then, or on a thread of its own once Open is
    /// called, so that a start's requests wait until what cannot wait is done.
    enum class Opening { AtFirstRequest, WhenAsked };

    /// `timeLimit` covers a whole request, with its redirects.
    explicit CurlWeb(std::chrono::milliseconds timeLimit = UsualTimeLimit,
                     Opening whenOpened = Opening::AtFirstRequest);
    ~CurlWeb() override;

    /// Begins to open the library on a thread of its own, if it is not open or opening yet; the requests made
    /// meanwhile start once it is open.
    void Open();

    void Get(const std::string& url, std::function<void(const Platform::WebAnswer&)> done) override;
    void Poll() override;

private:
    struct Library;
    class Request;

    std::chrono::milliseconds timeLimit;
    Opening whenOpened;
    /// A game that makes no request pays nothing.
    std::future<std::unique_ptr<Library>> opening;
    std::unique_ptr<Library> library;
    std::vector<std::unique_ptr<Request>> requests;
};

}  // namespace Desktop
