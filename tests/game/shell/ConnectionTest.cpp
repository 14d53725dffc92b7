/*
 * Runs the whole game against a local server whose connectivity answer each test grants or
 * withdraws, and watches how the splash and the lobby react. Answers registered before the game
 * starts decide whether it begins online; later changes take effect as the game probes again.
 * Since the server answers in real time while the game runs on simulated frames, conditions are
 * awaited through a helper that advances both. The last test also feeds the game a wrong time, to
 * see two notices share the screen.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/Splash.h"
#include "game/shell/TimeManipulationPopup.h"
#include "sdk/ZelmManager.h"
#include "standins/SimulatedClock.h"
#include "support/LoopbackServer.h"
#include "support/TableTest.h"

namespace {

using namespace Testing;

/// The game, with its connectivity probed at a server on this machine that answers only when told to.
class Connection : public TableTest {
protected:
    void Start(Strings sets, std::map<std::string, std::string, std::less<>> settings = {}) {
        AsReturningPlayer(sets);
        // The probe address is put in before the driver is created, because the game is started by
        // that construction.
        settings["ConnectivityUrl"] = server.Url("/probe");
        driver.emplace(Drive::Options{.Sets = std::move(sets), .Settings = {std::move(settings)}});
    }

    /// Runs frames, giving the web a moment in each, until `condition` holds.
    bool Within(double seconds, const std::function<bool()>& condition) {
        // The limit counts simulated time, one frame's worth per pass, while the short sleep is
        // real time in which the server can answer. A condition that already holds returns true
        // without running a frame.
        for (double waited = 0; !condition(); waited += Drive::Simulation::FrameTime) {
            if (waited > seconds) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            driver->Game.Frame();
        }
        return true;
    }

    bool Says(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
    std::string Scene() { return driver->Game.App.Scenes.ActiveName(); }

    LoopbackServer server;
};

TEST_F(Connection, TheSplashWaitsOfflineUnderTheOverlayAndGoesOnOnceOnline) {
    Start({"TermsAgreed=1"});
    ASSERT_TRUE(Within(10, [&] { return Says("No connection"); }));
    Wait(5);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_THAT(driver->Game.Controls(), testing::IsEmpty()) << "the overlay lets touches through";
    EXPECT_TRUE(driver->Save->Get<bool>("TermsAgreed", false)) << "the start-up saves offline too";

    server.Answer("/probe", "{}");
    EXPECT_TRUE(Within(10, [&] { return Scene() == "Menu"; }));
    EXPECT_FALSE(Says("No connection"));
}

TEST_F(Connection, TheLobbyCoversItselfWhileOfflineAndOpensNoTable) {
    server.Answer("/probe", "{}");
    Start({"TermsAgreed=1"});
    ASSERT_TRUE(Within(10, [&] { return Scene() == "Menu"; }));
    Wait(1);
    EXPECT_FALSE(Says("No connection"));

    server.Forget("/probe");
    ASSERT_TRUE(Within(15, [&] { return Says("No connection"); }));
    // The overlay must take the table out of reach, beyond merely showing its text.
    EXPECT_THAT(driver->Game.Controls(), testing::Not(testing::Contains("Table0")));

    server.Answer("/probe", "{}");
    ASSERT_TRUE(Within(15, [&] { return !Says("No connection"); }));
    // The overlay fades, and is gone a second after.
    EXPECT_TRUE(Within(3, [&] { return driver->Game.App.Scenes.Root().Find("ConnectionOverlay") == nullptr; }));
    Do("tap Table0");
    EXPECT_TRUE(Within(2, [&] { return Scene() == "Gameplay"; }));
}

TEST_F(Connection, ALobbyThatOpensOfflineSaysSoAtOnce) {
    server.Answer("/probe", "{}");
    Start({"TermsAgreed=1"});
    ASSERT_TRUE(Within(10, [&] { return Scene() == "Menu"; }));
    Do("tap Table0");
    ASSERT_TRUE(Within(2, [&] { return Scene() == "Gameplay"; }));
    server.Forget("/probe");
    // The loss must be noticed while still at the table, so that the lobby opens already offline.
    // The notice then gets 2 s, against the 15 s allowed elsewhere for a change to be noticed.
    ASSERT_TRUE(Within(15, [&] { return !Zelmor::Sdk::ZelmManager::I->InternetInfo().IsConneceted; }));
    Play("Pause");
    Do("tap Leave");
    ASSERT_TRUE(Within(2, [&] { return Scene() == "Menu"; }));
    EXPECT_TRUE(Within(2, [&] { return Says("No connection"); }));
}

TEST_F(Connection, OfflineWithAWrongClockTheSplashShowsBothNoticesOneAboveTheOther) {
    using std::chrono::duration_cast, std::chrono::seconds;
    const auto start = Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour;
    // The server's time is the simulated clock's starting moment plus 3,600 s, so the player's
    // clock appears an hour slow. The probe address is left unanswered, which brings up the other
    // notice.
    const int64_t anHourAhead = duration_cast<seconds>(start.time_since_epoch()).count() + 3600;
    server.Answer("/time", nlohmann::json{{"iso_time", "2026-03-02T11:00:00Z"}, {"timestamp", anHourAhead}}.dump());
    Start({"TermsAgreed=1"}, {{"TimeServiceUrl", server.Url("/time")}});
    ASSERT_TRUE(Within(15, [&] { return Says("No connection") && Says("Check your clock"); }));
    Wait(1.5);

    // Each panel's extent from the bottom of the screen to the top, in canvas units.
    const auto extent = [](const Engine::Object& panel) {
        const Engine::Rect box = panel.LocalRect();
        const Engine::Transform toWorld = panel.LocalToWorld();
        // The corners are ordered after the transform, so the pair is low then high even if the
        // transform flips the panel.
        const float a = toWorld(box.min).y, b = toWorld(box.max).y;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    Engine::Object* overlay = driver->Game.App.Scenes.Root().Find("ConnectionOverlay");
    ASSERT_TRUE(overlay);
    const Game::TimeManipulationPopup& clock =
        *driver->Game.App.Scenes.Root().GetAllInChildren<Game::Splash>().at(0)->TimeManipulationPopupScript;
    const auto [clockLow, clockHigh] = extent(clock.Container->Owner());
    // Reaches the panel by its position in the overlay: first child of the second child.
    // Reordering the overlay's children would make this measure something else.
    const auto [offlineLow, offlineHigh] = extent(overlay->Child(1).Child(0));
    EXPECT_GT(clockLow, offlineHigh) << "the clock notice stands above the connection's, clear of it";
    // The canvas has its origin at the centre, so its edges lie at plus and minus half its height
    // and both panels must fit between them.
    const float half = driver->Game.App.Screen.Canvas().Size().y / 2;
    EXPECT_LT(clockHigh, half);
    EXPECT_GT(offlineLow, -half);
    // One cover darkens the screen, so that the panel beneath the clock notice's reads as well.
    EXPECT_EQ(clock.Bg->Get<Engine::CanvasGroup>()->Alpha, 0);
    EXPECT_EQ(Scene(), "Splash");
}

}  // namespace
