/*
 * Runs the desktop's connectivity probe and remote configuration against a loopback server, and
 * the event journal against a temporary folder. The web tests wait by polling web and then the
 * service until a condition holds. Connectivity is timed by a number that the test moves by hand,
 * while configuration answers are gathered in the fixture, where Listen has to come before Fetch.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "desktop/CurlWeb.h"
#include "desktop/JournalTracking.h"
#include "desktop/WebCloudServices.h"
#include "desktop/WebConnectivity.h"
#include "standins/SimulatedClock.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

using Origin = Platform::CloudServices::Origin;
using Testing::Eventually;
using Testing::LoopbackServer;

class WebServices : public testing::Test {
protected:
    // curl takes no_proxy from the environment, and * rules out every proxy, so a proxy set on the
    // machine can't come between the client and the loopback server. Declared first, it is in
    // place before web is built and outlasts it.
    Testing::ScopedVariable noProxy{"no_proxy", "*"};
    LoopbackServer server;
    Desktop::CurlWeb web;

    using Answer = std::pair<Origin, std::string>;
    // Grows over a whole test, across each service listened to, and is never cleared; Fetch
    // therefore waits for growth.
    std::vector<Answer> answers;

    void Listen(Platform::CloudServices& cloud) {
        cloud.AddFetchListener([this](Origin origin, const std::string& text) { answers.emplace_back(origin, text); });
    }
    /// Asks for the configuration and waits for the answer.
    Answer Fetch(Platform::CloudServices& cloud) {
        // Counted before asking, so that an answer given within FetchConfig itself is noticed too.
        const size_t before = answers.size();
        cloud.FetchConfig("{}", "{}");
        EXPECT_TRUE(Eventually([&] { return web.Poll(), cloud.Poll(), answers.size() > before; }));
        return answers.back();
    }
};

TEST_F(WebServices, ConnectivityProbesOneAtATimeAndRefreshesAtMostOnceASecond) {
    std::vector<bool> reports;
    // Time stands still unless the test adds to it, so intervals pass without waiting and no probe
    // falls due by accident.
    double now = 0;
    Desktop::WebConnectivity online(web, server.Url("/probe"), [&] { return now; });
    online.SetListener([&](bool connected, Platform::Reachability) { reports.push_back(connected); });
    const auto poll = [&] {
        web.Poll();
        online.Poll();
    };
    const auto until = [&](const std::function<bool()>& condition) {
        return Eventually([&] { return poll(), condition(); });
    };
    // Long enough for a probe that should not have started to have been asked.
    const auto aWhile = [&] {
        for (int i = 0; i < 50; ++i) {
            poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };

    // Nothing answers at that path yet.
    online.CheckNow();
    // Asked again with the first probe still out: the count of 1 below shows that this started no
    // second one.
    online.CheckNow();
    EXPECT_TRUE(until([&] { return !reports.empty(); }));
    aWhile();
    EXPECT_EQ(reports, std::vector{false});
    EXPECT_EQ(server.TimesAsked("/probe"), 1);

    server.Answer("/probe", "{}");
    // The path answers now, but the clock hasn't moved since the first probe, so none of the ten
    // may ask and the old result stands.
    for (int i = 0; i < 10; ++i) online.Refresh();
    aWhile();
    EXPECT_FALSE(online.IsReachable());
    // Exactly one interval is already enough, and ten refreshes at that moment share a single
    // probe, the second in all.
    now += Desktop::WebConnectivity::RefreshInterval;
    for (int i = 0; i < 10; ++i) online.Refresh();
    EXPECT_TRUE(until([&] { return online.IsReachable(); }));
    aWhile();
    EXPECT_EQ(server.TimesAsked("/probe"), 2);
    // A refresh tells no one.
    EXPECT_EQ(reports.size(), 1u);

    // IsReachable already holds from the silent refresh, but the listener last heard false; the
    // third probe has to report true all the same.
    online.SetContinuous(true);
    now += Desktop::WebConnectivity::ContinuousInterval;
    EXPECT_TRUE(until([&] { return reports.size() == 2; }));
    // Half a second short of the next interval, so a fourth probe would be early.
    now += Desktop::WebConnectivity::ContinuousInterval - 0.5;
    aWhile();
    EXPECT_EQ(reports, (std::vector{false, true}));
    EXPECT_EQ(server.TimesAsked("/probe"), 3);
}

TEST_F(WebServices, RemoteConfigurationFallsBackToTheLastGoodAnswer) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path cache = folder.Path() / "cache" / "remote-config.json";
    const std::pair<Origin, std::string> none{Origin::Default, "{}"};
    // The server sends a space after the colon and listeners get none: the text handed out and
    // cached is compact, not the server's bytes.
    const std::pair<Origin, std::string> remote{Origin::Remote, R"({"shop.sale":2})"};
    const std::pair<Origin, std::string> cached{Origin::Cached, R"({"shop.sale":2})"};

    // The second pass has no cache file, so its last good answer can't come from disk. It also
    // starts from none again: nothing carries over from the first service.
    for (const auto& file : {cache, std::filesystem::path()}) {
        Desktop::WebCloudServices cloud(web, server.Url("/config"), file);
        Listen(cloud);
        // Valid JSON, but an array and not an object, so it counts as no answer; with nothing good
        // before it, the default remains.
        server.Answer("/config", "[1, 2]");
        EXPECT_EQ(Fetch(cloud), none);
        server.Answer("/config", R"({"shop.sale": 2})");
        EXPECT_EQ(Fetch(cloud), remote);
        for (const char* bad : {"<html>sign in</html>", "{\"shop.sale\": "}) {
            server.Answer("/config", bad);
            EXPECT_EQ(Fetch(cloud), cached) << bad;
        }
    }
    EXPECT_EQ(Testing::ReadFile(cache), R"({"shop.sale":2})");

    // A later run finds the cache; a damaged one is no answer.
    Desktop::WebCloudServices later(web, server.Url("/down"), cache);
    Listen(later);
    EXPECT_EQ(Fetch(later), cached);
    // The same service answered from this file a moment ago. Getting the default now shows that it
    // reads the file anew and did not keep that text.
    Testing::WriteFile(cache, "{\"shop");
    Testing::LogCapture log;
    EXPECT_EQ(Fetch(later), none);
    EXPECT_TRUE(log.Contains("is damaged"));
}

/// JSON nested that deep, a few hundred kilobytes of it.
std::string Nested(int depth, std::string_view open = "{\"a\":", std::string_view close = "}") {
    // Nested(2) gives {"a":{"a":1}}. A level of the default brackets takes 6 bytes, so 60'000
    // levels make 360'001 with the 1 in the middle.
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(WebServices, AHostileConfigurationIsRefusedInOneShortLineAndNeverCached) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path cache = folder.Path() / "remote-config.json";
    const std::pair<Origin, std::string> cached{Origin::Cached, R"({"shop.sale":2})"};
    const std::pair<Origin, std::string> none{Origin::Default, "{}"};
    const std::string deep = Nested(60'000);

    {
        Desktop::WebCloudServices cloud(web, server.Url("/config"), cache);
        Listen(cloud);
        for (const std::string& hostile : {deep, Nested(100'000, "[", "]"), "{\"shop.sale\": " + Nested(80'000) + "}",
                                           std::string("{\"timestamp\": NaN}"), std::string(300'000, '{')}) {
            // A good answer precedes each hostile one, so that there is something cached to fall
            // back on; the log is captured only afterwards and counts the hostile fetches alone.
            server.Answer("/config", R"({"shop.sale": 2})");
            Fetch(cloud);
            server.Answer("/config", hostile);
            Testing::LogCapture log;
            // Told once, however often it comes.
            EXPECT_EQ(Fetch(cloud), cached) << hostile.substr(0, 40);
            EXPECT_EQ(Fetch(cloud), cached) << hostile.substr(0, 40);
            EXPECT_EQ(log.Count(Testing::LogCapture::Level::Warning), 1) << hostile.substr(0, 40);
            EXPECT_LT(log.LongestLine(), 300u) << hostile.substr(0, 40);
        }
    }
    EXPECT_EQ(Testing::ReadFile(cache), R"({"shop.sale":2})");

    // A hostile cache, left from an earlier run, is no answer either, and says so on the same line.
    Testing::WriteFile(cache, deep);
    Desktop::WebCloudServices later(web, server.Url("/down"), cache);
    Listen(later);
    Testing::LogCapture log;
    EXPECT_EQ(Fetch(later), none);
    EXPECT_EQ(log.Count(Testing::LogCapture::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("nests deeper"));
    EXPECT_LT(log.LongestLine(), 300u);
}

TEST(EventJournal, KeepsOneLineAnEventInAFileOfBoundedSize) {
    Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "state" / "events.jsonl";
    Standins::SimulatedClock clock;
    Desktop::JournalTracking journal(file, clock, 1'000);
    // The amount doesn't fit in 32 bits and must come back digit for digit.
    journal.Record("analytics", "GameRound", R"({"Table":"London","Amount":5000000000})");
    journal.Record("social", "activateApp", "not json");
    std::istringstream lines(Testing::ReadFile(file));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    // Compared as text, so order counts: Table stays ahead of Amount, where nlohmann's plain json
    // would sort the names.
    EXPECT_EQ(line, R"({"time":"2026-03-02T10:00:00Z","sdk":"analytics","event":"GameRound",)"
                    R"("parameters":{"Table":"London","Amount":5000000000}})");
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(nlohmann::json::parse(line)["parameters"], "not json");

    // Such a line takes 99 bytes with its line break, so ten (990) fit in the limit and eleven
    // don't. Forty make 3'960 bytes: the file is set aside several times, nearly full, and each
    // time replaces the older one, which leaves two files.
    for (int i = 0; i < 40; ++i) journal.Record("analytics", "HintUsed", R"({"Table":"Reno"})");
    EXPECT_LE(std::filesystem::file_size(file), 1'000u);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), 1'000u);
    EXPECT_GT(std::filesystem::file_size(file.string() + ".1"), 900u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 2);
}

TEST(EventJournal, ThatCannotBeWrittenSaysSoOnce) {
    Testing::TemporaryFolder folder;
    Testing::WriteFile(folder.Path() / "state", "a file where the folder should be");
    Standins::SimulatedClock clock;
    Desktop::JournalTracking journal(folder.Path() / "state" / "events.jsonl", clock);
    Testing::LogCapture log;
    for (int i = 0; i < 3; ++i) journal.Record("analytics", "Rate", R"({"Action":"Later"})");
    EXPECT_EQ(log.Count(Testing::LogCapture::Level::Warning), 1);
}

}  // namespace
