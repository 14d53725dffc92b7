#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/Eventually.h"

namespace Testing {

/// A web server on 127.0.0.1 for as long as it lives. Each path answers with what the test last gave it, and a
/// few answer as a service should not:
///   /down       nothing listens there
///   /html       a web page
///   /circle     redirects to itself
///   /endless    a body that never ends
///   /stall      no answer until the server stops
///   /status/N   that status
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/html", [](const auto&, auto& response) {
            response.set_content("<!DOCTYPE html><html><body>Sign in to the hotel network</body></html>", "text/html");
        });
        server.Get("/circle", [](const auto&, auto& response) { response.set_redirect("/circle"); });
        server.Get("/endless", [this](const auto&, auto& response) {
            response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                const std::string filler(64 * 1024, ' ');
                return !stopping && sink.write(filler.data(), filler.size());
            });
        });
        server.Get("/stall", [this](const auto&, auto&) { Eventually([this] { return stopping.load(); }); });
        server.Get("/status/(\\d+)", [](const auto& request, auto& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("{}", "application/json");
        });
        server.Get("/.*", [this](const auto& request, auto& response) {
            const std::lock_guard lock(guard);
            ++asked[request.path];
            const auto answer = answers.find(request.path);
            if (answer == answers.end()) {
                response.status = 404;
                return;
            }
            response.set_content(answer->second, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        Eventually([this] { return server.is_running(); });
    }
    ~LoopbackServer() {
        stopping = true;
        server.stop();
        serving.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path) const {
        if (path == "/down") return "http://127.0.0.1:1/";
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    /// From now on `path` answers 200 with `body`.
    void Answer(const std::string& path, std::string body) {
        const std::lock_guard lock(guard);
        answers[path] = std::move(body);
    }
    /// From now on `path` answers 404 again.
    void Forget(const std::string& path) {
        const std::lock_guard lock(guard);
        answers.erase(path);
    }
    /// Answered or not.
    int TimesAsked(const std::string& path) {
        const std::lock_guard lock(guard);
        return asked[path];
    }

private:
    httplib::Server server;
    std::thread serving;
    std::atomic<bool> stopping = false;
    int port = 0;
    std::mutex guard;
    std::map<std::string, std::string> answers;
    std::map<std::string, int> asked;
};

}  // namespace Testing
