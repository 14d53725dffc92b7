#include "sdk/ZelmManager.h"
#include "support/LoopbackServer.h"
#include "support/TableTest.h"

namespace {

using namespace Testing;

/// The game, with its connectivity probed at a server on this machine that answers only when told to.
class Connection : public TableTest {
protected:
    void Start(Strings sets) {
        AsReturningPlayer(sets);
        driver.emplace(
            Drive::Options{.Sets = std::move(sets), .Settings = {{{"ConnectivityUrl", server.Url("/probe")}}}});
    }

    /// Runs frames, giving the web a moment in each, until `condition` holds.
    bool Within(double seconds, const std::function<bool()>& condition) {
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
    ASSERT_TRUE(Within(15, [&] { return !Zelmor::Sdk::ZelmManager::I->InternetInfo().IsConneceted; }));
    Play("Pause");
    Do("tap Leave");
    ASSERT_TRUE(Within(2, [&] { return Scene() == "Menu"; }));
    EXPECT_TRUE(Within(2, [&] { return Says("No connection"); }));
}

}  // namespace
