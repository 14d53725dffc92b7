/*
 * Runs the demo scene through the driver, with a loopback server that answers for the web, and
 * checks its labels, its controls and the log. The fixture starts the driver, then alternates
 * short sleeps with frames until a condition holds, since answers come in real time while the
 * simulated clock moves with the frames. The last tests cover the demo flag, both in the driver's
 * options and on the command line of the program.
 */
#include <fmt/chrono.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "driver/Driver.h"
#include "platform/Log.h"
#include "sdk/ZelmManager.h"
#include "standins/KeptNotifications.h"
#include "standins/SimulatedClock.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/ScopedVariable.h"

namespace {

using namespace Testing;

/// Every line of the log, in order, for as long as it lives.
class Transcript {
public:
    Transcript() {
        // Redirect hands back the sink that was in place, which the destructor restores. The new
        // sink holds this object's address, and a copy would restore the old sink a second time,
        // so copying is ruled out below.
        previous = Platform::Log::Redirect([this](auto, std::string_view text) { lines.emplace_back(text); });
    }
    ~Transcript() { Platform::Log::Redirect(std::move(previous)); }
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    bool Contains(std::string_view part) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }
    /// Lines that contain these, in this order.
    bool InOrder(std::vector<std::string_view> parts) const {
        auto next = parts.begin();
        for (const std::string& line : lines) {
            // A line moves the search on by one part at most, so two parts found in the same line
            // do not both count: "a" and "b" are not in order in the single line "a b". Lines that
            // match nothing are passed over. The check against the end comes first, as there is no
            // part left to read once all are found.
            if (next != parts.end() && line.find(*next) != line.npos) ++next;
        }
        return next == parts.end();
    }

private:
    std::vector<std::string> lines;
    Platform::Log::Sink previous;
};
using nlohmann::json;
using testing::Contains;
using Zelmor::Sdk::ZelmManager;

class Demo : public testing::Test {
protected:
    void Start(Platform::Settings settings) {
        driver.emplace(Drive::Options{.Settings = std::move(settings), .Demo = true});
        driver->Game.Frame();
    }

    /// Frames with a moment for the web between them, for at most 20 s of this machine's time.
    bool WaitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the deadline, so one that already holds costs no frame,
        // and one that never holds ends in false and not in a hang.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            driver->Game.Frame();
        }
        return true;
    }

    // Returns copies, so a test can keep the result while further frames change the labels.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& label : driver->Game.Texts()) texts.push_back(label.text);
        return texts;
    }
    // Compares whole labels, not parts of them.
    bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }

    // Tells curl to use no proxy for any host, so requests reach the loopback server on machines
    // that have one set. The driver is declared last: it starts with the variable, the server and
    // the log in place, and is destroyed before them.
    ScopedVariable noProxy{"no_proxy", "*"};
    LoopbackServer server;
    Transcript log;
    std::optional<Drive::Driver> driver;
};

TEST_F(Demo, StartsTheServiceLayerInTestModeAndShowsStartUpConnectionAndSale) {
    const auto end = Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour + std::chrono::hours(2);
    // The answer is set before Start, because the service layer may ask for it from its first
    // frames on.
    server.Answer(
        "/config",
        json{{"coins1", {{"product", "coins1.sale1"}, {"end", fmt::format("{:%m/%d/%Y %I:%M:%S %p}", end)}}}}.dump());
    Start(Platform::Settings{{{"RemoteConfigUrl", server.Url("/config")}}});
    EXPECT_EQ(driver->Game.App.Scenes.ActiveName(), "Demo");
    EXPECT_TRUE(Shows("Initing SDK...") && Shows("Internet state: unknown"));
    EXPECT_THAT(driver->Game.Controls(), testing::IsEmpty()) << "the content waits for start-up";

    ASSERT_TRUE(WaitUntil([&] { return ZelmManager::I->IsInitialized() && Texts().size() > 4; }));
    // One snapshot, so the expectations on the labels speak of the same moment.
    const std::vector<std::string> texts = Texts();
    EXPECT_THAT(texts, Contains("ZELMOR SDK Loaded"));
    EXPECT_THAT(texts, Contains("Internet state: True"));
    // The sale ends two hours after the simulated start, and the frames run so far have used up
    // less than ten seconds, which leaves 1 hour, 59 minutes and fifty-odd seconds.
    EXPECT_THAT(texts, Contains(testing::MatchesRegex("0?1 59 5[0-9]"))) << testing::PrintToString(texts);
    EXPECT_THAT(driver->Game.Controls(), testing::ElementsAre("BuyPremium", "Share"));
    EXPECT_TRUE(log.InOrder({"internet check done. Has internet : True", "Sdk load step 1 - time + adsmanager",
                             "Sdk load step 2 - other sdks"}));
    EXPECT_TRUE(log.Contains("[ZELMManager]")) << "verbose lines are written";
    EXPECT_EQ(ZelmManager::I->GetRemoteConfigObjectByKey("test")->TypeOfData(),
              Zelmor::Sdk::RemoteConfigObject::Type::Integer);

    driver->Execute("tap BuyPremium");
    EXPECT_TRUE(log.Contains("Granting premium to user"));

    // Pausing sends the reminders armed for eight hours and five days ahead, and no other.
    driver->Execute("pause");
    const auto& kept = dynamic_cast<Standins::KeptNotifications&>(*driver->Game.Outside.notifications).Kept;
    ASSERT_EQ(kept.size(), 2U);
    std::vector<std::chrono::hours> ahead;
    for (const auto& entry : kept) {
        // Frames pass between arming and pausing, so the distance is a little off the full hour; 7
        // h 59 min 58 s, for example, rounds to 8 h.
        ahead.push_back(std::chrono::round<std::chrono::hours>(entry.second.fireTime - driver->Game.Clock.UtcNow()));
    }
    // The entries are kept by id, which says nothing about their times.
    std::ranges::sort(ahead);
    EXPECT_EQ(ahead, (std::vector<std::chrono::hours>{std::chrono::hours(8), std::chrono::hours(5 * 24)}));
}

TEST_F(Demo, TheSaleLabelSaysWhenTheSaleIsOver) {
    const auto end =
        Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour + std::chrono::seconds(30);
    server.Answer(
        "/config",
        json{{"coins1", {{"product", "coins1.sale1"}, {"end", fmt::format("{:%m/%d/%Y %I:%M:%S %p}", end)}}}}.dump());
    Start(Platform::Settings{{{"RemoteConfigUrl", server.Url("/config")}}});
    ASSERT_TRUE(WaitUntil([&] { return ZelmManager::I->GetIAPItemByKey("coins1")->IsSale(); }));
    EXPECT_FALSE(Shows("NOT A SALE"));
    // The sale ends 30 s after the start, so a wait of 31 s passes its end however few frames ran
    // before.
    driver->Execute("wait 31");
    EXPECT_FALSE(ZelmManager::I->GetIAPItemByKey("coins1")->IsSale());
    EXPECT_TRUE(Shows("NOT A SALE")) << testing::PrintToString(Texts());
    // A second later the label must still say so, as the end of a sale is not a passing message.
    driver->Execute("wait 1");
    EXPECT_TRUE(Shows("NOT A SALE"));
}

TEST_F(Demo, AnOfflineStartSaysSoAndStillLoadsEveryStep) {
    // The server was given no answer for this path, and the connection check takes that as having
    // no internet.
    Start(Platform::Settings{{{"ConnectivityUrl", server.Url("/nowhere")}}});
    ASSERT_TRUE(WaitUntil([&] { return ZelmManager::I->IsInitialized(); }));
    // One more frame lets the label catch up with the state.
    driver->Game.Frame();
    EXPECT_TRUE(Shows("Internet state: False"));
    EXPECT_FALSE(Shows("NOT A SALE") || Shows("Internet state: True"));
    EXPECT_TRUE(log.InOrder({"internet check done. Has internet : False", "Sdk load step 1", "Sdk load step 2"}));
}

TEST(DemoDriver, TheFlagRunsTheDemoInsteadOfTheGame) {
    {
        // The block ends this driver before the next one is constructed.
        Drive::Driver demo(Drive::Options{.Demo = true});
        demo.Execute("wait 6");
        EXPECT_EQ(demo.State()["scene"], "Demo");
        EXPECT_THAT(demo.Execute("texts").dump(), testing::HasSubstr("ZELMOR SDK Loaded"));
    }
    // Values set for the game do not go with the demo, and the constructor refuses the pair.
    EXPECT_THROW(Drive::Driver(Drive::Options{.Sets = {"ChipsInGame=5"}, .Demo = true}), std::runtime_error);
}

TEST(DemoDriver, TheProgramTakesTheFlag) {
    Process process({Desktop::Folders::Resources().parent_path() / "blackjack-drive", "--demo"}, "wait 6\ntexts\n");
    ASSERT_EQ(process.Wait(), 0);
    EXPECT_THAT(process.Output(), testing::HasSubstr("Internet state: True"));
    // The two flags exclude each other, so the program ends with 1 before any command is needed.
    Process both({Desktop::Folders::Resources().parent_path() / "blackjack-drive", "--demo", "--marketing"}, "");
    EXPECT_EQ(both.Wait(), 1);
}

}  // namespace
