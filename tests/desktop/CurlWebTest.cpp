#include "desktop/CurlWeb.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>

#include "support/Eventually.h"
#include "support/Process.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

using Desktop::CurlWeb;
using Platform::WebAnswer;
using Testing::Eventually;

// Routes take their behaviour from the URL: a body's size, a status or a redirect's target. A test
// can thus ask for a new case without a new handler.
class CurlWebTest : public testing::Test {
protected:
    void SetUp() override {
        server.Get("/bytes/(\\d+)", [](const auto& request, auto& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), '\0'), "text/plain");
        });
        server.Get("/status/(\\d+)", [](const auto& request, auto& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("an excuse", "text/plain");
        });
        server.Get("/to",
                   [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("url")); });
        server.Get("/circle", [](const auto&, auto& response) { response.set_redirect("/circle"); });
        // Holds its request open until TearDown sets the flag or Eventually gives up.
        server.Get("/stall", [this](const auto&, auto&) { Eventually([this] { return released.load(); }); });
        // Binding comes before the thread starts, so the port the system picked is known and the
        // address is complete.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(Eventually([this] { return server.is_running(); }));
    }
    void TearDown() override {
        // Set before the stop, because the server waits for its running handlers, and a stalled
        // one would hold up the join.
        released = true;
        server.stop();
        serving.join();
    }

    // Makes one request with a CurlWeb of its own and returns its answer. The extra Poll after the
    // answer would reveal a callback that runs twice. If none came, at(0) throws, which fails the
    // test.
    static WebAnswer Fetch(const std::string& url, std::chrono::milliseconds timeLimit = std::chrono::seconds(15)) {
        CurlWeb web(timeLimit);
        std::vector<WebAnswer> answers;
        web.Get(url, [&](const WebAnswer& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty()) << "answered before a poll";
        Eventually([&] { return web.Poll(), !answers.empty(); });
        web.Poll();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // Makes libcurl go straight to the local server even where the environment names a proxy.
    Testing::ScopedVariable noProxy{"no_proxy", "*"};
    httplib::Server server;
    std::thread serving;
    std::atomic<bool> released = false;
    std::string address;
};

TEST_F(CurlWebTest, FetchesBodiesUpToTheLimitThroughARedirect) {
    // Both ends of the range: an empty body is a success, and so is one of exactly the limit. One
    // byte more is refused in the next test.
    for (const size_t size : {size_t{0}, CurlWeb::MaxBodyBytes}) {
        const WebAnswer answer = Fetch(address + "/to?url=/bytes/" + std::to_string(size));
        EXPECT_TRUE(answer.ok) << answer.error;
        EXPECT_EQ(answer.body.size(), size);
    }
}

TEST_F(CurlWebTest, SaysWhyARequestFailed) {
    // Each reason is a part of the error text. The 300 comes without a Location header, so there
    // is nothing to follow. The ftp address is reached through a redirect and the file one
    // directly, so both ways to another protocol are tried.
    const std::pair<std::string, const char*> cases[] = {
        {address + "/status/404", "404"},
        {address + "/status/300", "300"},
        {address + "/bytes/" + std::to_string(CurlWeb::MaxBodyBytes + 1), "too large"},
        {address + "/circle", "redirects"},
        {address + "/to?url=ftp://127.0.0.1:1/", "protocol"},
        {"file:///dev/null", "protocol"},
        {"http://127.0.0.1:1/", "connect"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const WebAnswer answer = Fetch(url);
        EXPECT_FALSE(answer.ok) << url;
        // The status pages do send a body, and a failed answer must not pass it on.
        EXPECT_EQ(answer.body.size(), 0u) << url;
        EXPECT_THAT(answer.error, testing::HasSubstr(reason)) << url;
    }
    EXPECT_THAT(Fetch(address + "/stall", std::chrono::milliseconds(50)).error, testing::HasSubstr("Timeout"));
}

TEST_F(CurlWebTest, AnswersMayStartRequestsWhileAnotherStalls) {
    CurlWeb web(std::chrono::minutes(1));
    // The web is destroyed at the end of the test, before TearDown releases the handler, so this
    // request is still open then and its callback must not run.
    web.Get(address + "/stall", [](const WebAnswer&) { ADD_FAILURE() << "a pending request ends with its web"; });
    int answers = 0;
    // Needs a named std::function, since the lambda passes itself on. The check comes before the
    // count goes up: answers seen as 0, 1, 2 and 3 each start another request, which makes 1 + 4 =
    // 5.
    const std::function<void(const WebAnswer&)> askAgain = [&](const WebAnswer& answer) {
        if (answers < 4) web.Get(address + "/bytes/1", askAgain);
        answers += answer.ok;
    };
    web.Get(address + "/bytes/1", askAgain);
    EXPECT_TRUE(Eventually([&] { return web.Poll(), answers == 5; }));
}

TEST_F(CurlWebTest, RequestsMadeBeforeTheLibraryIsAskedForWaitForIt) {
    CurlWeb web(CurlWeb::UsualTimeLimit, CurlWeb::Opening::WhenAsked);
    int answers = 0;
    for (int request = 0; request < 2; ++request) {
        web.Get(address + "/bytes/1", [&](const WebAnswer& answer) { answers += answer.ok; });
    }
    // Twenty polls 5 ms apart give the requests about 100 ms in which they must not be answered.
    for (int poll = 0; poll < 20; ++poll) {
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(answers, 0);
    web.Open();
    EXPECT_TRUE(Eventually([&] { return web.Poll(), answers == 2; }));
}

TEST(CurlWebCertificates, AServerThatCannotProveWhoItIsIsRefused) {
    Testing::TemporaryFolder folder;
    const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
    // The certificate names the right address but is signed by itself, so the refusal is about who
    // issued it and not about a wrong host name.
    Testing::Process made({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                           "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                           certificate});
    ASSERT_EQ(made.Wait(), 0) << made.Errors();

    Testing::ScopedVariable noProxy{"no_proxy", "*"};
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](const auto&, auto& response) { response.set_content("{}", "application/json"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    ASSERT_TRUE(Eventually([&] { return server.is_running(); }));

    CurlWeb web;
    std::optional<WebAnswer> answer;
    web.Get("https://127.0.0.1:" + std::to_string(port) + "/", [&](const WebAnswer& given) { answer = given; });
    EXPECT_TRUE(Eventually([&] { return web.Poll(), answer.has_value(); }));
    // Stopped and joined before the answer is checked, since a failed ASSERT returns at once, and
    // destroying a thread that is not joined ends the whole program.
    server.stop();
    serving.join();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_THAT(answer->error, testing::HasSubstr("certificate"));
}

}  // namespace
