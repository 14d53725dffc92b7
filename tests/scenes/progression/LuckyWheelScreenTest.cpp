/*
 * Drives the lucky wheels from the lobby and from a table, and compares what the screen shows with
 * the chips, counters and timers in the save. The bronze wheel runs on a long timer, the silver
 * one on a short timer and an advertisement, and the gold one on free spins or a purchase. A test
 * opens the wheels, taps Spin and waits out the turn before it reads the result. Time is moved on
 * with the clock command, so the long waits cost nothing.
 */
#include <cmath>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/LuckyReminderGameplay.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/state/GameEconomy.h"
#include "sdk/AdsManager.h"
#include "sdk/ZelmManager.h"
#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
using Game::LuckyWheel;
using Game::LuckyWheelManager;

// Seconds to wait after a spin starts. It has to cover the turn, the payout and the move to the
// next wheel, because tests read the balance and the strip right after it.
constexpr double SpinToPayout = 14;

class LuckyWheels : public LobbyTest {
protected:
    LuckyWheelManager& Wheels() { return Managers<LuckyWheelManager>(); }
    // The strip rests at 0 for the bronze wheel, 0.5 for the silver and 1 for the gold.
    float Strip() { return Wheels().ScrollRectWheels->Position(); }
    void OpenWheels(const std::string& from = "Wheel") {
        Do("tap " + from);
        // Covers the opening and also the scroll to a free wheel, during which Spin cannot be
        // pressed.
        Wait(2.5);
    }
    std::string SpinLabel() { return Wheels().SpinBtnText->Plain(); }
    bool AdShowing() { return driver->Game.App.Scenes.PersistentRoot().Find("HouseAd") != nullptr; }
    // Needs the silver wheel in view and free. Spin shows the advertisement first, and the wheel
    // turns after it is closed, so the caller still has to wait for the payout.
    void WatchTheAd() {
        WaitUntil([] { return Zelmor::Sdk::ZelmManager::I->AdsManager().IsRewardedReady(); });
        Do("tap Spin");
        Wait(0.1);
        ASSERT_TRUE(AdShowing());
        Wait(5.5);
        Do("tap Close");
        Wait(0.5);
    }

    /// The segment that the disc shows under the pointer, from its angle.
    static int SegmentUnderPointer(const LuckyWheel& wheel) {
        // fmod keeps the sign, so a disc turned to -405 gives -45; adding 360 makes it 315, which
        // is segment 7. The outer fmod brings a full 360 back to 0.
        const float turned = std::fmod(std::fmod(wheel.Wheel->Rotation, 360.0f) + 360.0f, 360.0f);
        const float segment = turned / 45;
        EXPECT_NEAR(segment, std::round(segment), 1e-3) << "the disc rests between two segments";
        // An angle just short of a full turn rounds to 8, which is segment 0 again.
        return static_cast<int>(std::lround(segment)) % 8;
    }
};

TEST_F(LuckyWheels, ASpinPaysTheSegmentUnderThePointerOnceAndRestartsItsTimer) {
    OpenLobby({"ChipsInGame=50000"});
    OpenWheels();
    EXPECT_TRUE(Wheels().LuckyWheelContainer->IsActive());
    EXPECT_EQ(Strip(), 0) << "the bronze wheel is free";
    const int64_t before = Balance();
    Do("tap Spin");
    Wait(1);
    // The strip is locked while a wheel turns, so Scrollable also tells the other tests whether a
    // spin is running.
    EXPECT_FALSE(Wheels().ScrollRectWheels->Scrollable);
    EXPECT_EQ(SpinLabel(), "Spinning…");
    Do("tap Spin");
    Wait(SpinToPayout);

    const LuckyWheel& bronze = *Wheels().BronzeWheel;
    const int segment = SegmentUnderPointer(bronze);
    // The segment is the index of both the amount and the printed prize, which ties together the
    // picture, the label and the payout.
    const int64_t amount = Game::GameEconomy::ListOfWinAmountBronzeWheel.at(static_cast<size_t>(segment));
    EXPECT_EQ(Balance(), before + amount);
    EXPECT_EQ(bronze.ListOfTextPrize.at(static_cast<size_t>(segment))->Child(0).Get<Engine::Text>()->Plain(),
              Game::GameUtil::IntToTextShortCut(amount));
    EXPECT_EQ(Saved("A_BronzeLucky"), 1) << "the second press came during the spin";
    EXPECT_GT(Saved<int64_t>("resetLuckyWheelTicks"), 0);
    EXPECT_TRUE(Wheels().ScrollRectWheels->Scrollable);
    EXPECT_NEAR(Strip(), 0.5, 1e-3) << "a bronze win moves on to the silver wheel";
    ExpectCleanTexts("after a bronze spin");
}

TEST_F(LuckyWheels, APauseDuringTheSpinPaysAtOnceAndTheLandingPaysNothingMore) {
    OpenLobby({"ChipsInGame=50000"});
    OpenWheels();
    const int64_t before = Balance();
    Do("tap Spin");
    Wait(2);
    Do("pause");
    // Read straight after the pause, long before the wheel would land, so the prize must already
    // be in the balance. The same figure after the landing shows that it was not paid twice.
    const int64_t paid = Balance();
    EXPECT_GT(paid, before);
    EXPECT_GT(Saved<int64_t>("resetLuckyWheelTicks"), 0);
    Do("resume");
    Wait(SpinToPayout);
    EXPECT_EQ(Balance(), paid);
    EXPECT_TRUE(Wheels().ScrollRectWheels->Scrollable);
}

TEST_F(LuckyWheels, TheGoldWheelSpendsAFreeSpinOrSellsOne) {
    for (const int free : {2, 0}) {
        OpenLobby({"ChipsInGame=50000", fmt::format("GoldWheelFreeSpin={}", free), "VipPoints=0"});
        OpenWheels();
        Do("tap WheelGold");
        Wait(1);
        EXPECT_EQ(Strip(), 1);
        const int64_t chips = Balance(), vip = Saved<int64_t>("VipPoints");
        Do("tap Spin");
        Wait(0.5);
        // Two free spins become one. With none left the count stays at 0 and the spin is bought
        // instead.
        EXPECT_EQ(Saved("GoldWheelFreeSpin"), std::max(free - 1, 0)) << free << " free spins";
        Wait(SpinToPayout);
        EXPECT_EQ(Saved("A_GoldLucky"), 1);
        // A gold prize may be VIP points and not chips, so a rise in either one counts.
        EXPECT_TRUE(Balance() > chips || Saved<int64_t>("VipPoints") > vip) << "nothing paid";
        EXPECT_EQ(Strip(), 1) << "a gold win stays";
    }

    // Every spin turns the disc five or six times forward, the second as much as the first.
    Do("tap Spin");
    Wait(0.1);
    const float early = Wheels().GoldWheel->Wheel->Rotation;
    Wait(6.5);
    // Rotation falls as the disc turns forward, so the earlier angle is the larger. Four turns
    // leave room below the five that a spin makes at least, as the first moments are not measured.
    EXPECT_GT(early - Wheels().GoldWheel->Wheel->Rotation, 4 * 360.0f);
}

TEST_F(LuckyWheels, TheBundleAddsSevenSpinsAndThePriceTagCountsThem) {
    OpenLobby({"ChipsInGame=50000", "GoldWheelFreeSpin=1"});
    OpenWheels();
    Do("tap WheelGold");
    Wait(1);
    Do("tap Buy:blackjack.wheelbundle");
    Wait(1);
    // The one spin already saved and the seven of the bundle make 8.
    EXPECT_EQ(Saved("GoldWheelFreeSpin"), 8);
    EXPECT_EQ(Wheels().IapImageForSpinBtn->Owner().Child(0).Get<Engine::Text>()->Plain(), "8x free");
}

TEST_F(LuckyWheels, TheGoldTagCountsASpinAsItIsTaken) {
    OpenLobby({"ChipsInGame=50000", "GoldWheelFreeSpin=3"});
    OpenWheels();
    Do("tap WheelGold");
    Wait(1);
    Engine::Text& tag = *Wheels().IapImageForSpinBtn->Owner().Child(0).Get<Engine::Text>();
    EXPECT_EQ(tag.Plain(), "3x free");
    Do("tap Spin");
    Wait(0.1);
    // Read a tenth of a second into the spin: the count falls at the start and not at the payout.
    EXPECT_EQ(Saved("GoldWheelFreeSpin"), 2);
    EXPECT_EQ(tag.Plain(), "2x free") << "while the wheel turns";
}

TEST_F(LuckyWheels, BronzeWaitsFourHoursAndSilverFifteenMinutesAcrossARestart) {
    // Holds the save for both runs, so it must outlive the first driver; the second one finds the
    // timers there.
    const TemporaryFolder folder;
    OpenLobbyIn(folder.Path(), {"Ads=0", "ChipsInGame=50000"});
    OpenWheels();
    Do("tap Spin");
    Wait(SpinToPayout);
    ASSERT_NEAR(Strip(), 0.5, 1e-3);
    WatchTheAd();
    Wait(SpinToPayout);
    EXPECT_EQ(Saved("A_SilverLucky"), 1);
    EXPECT_EQ(Saved("A_AdsWatch"), 1);
    EXPECT_NEAR(Strip(), 1, 1e-3) << "a silver win moves on to the gold wheel";

    // The lobby's button counts down to the silver wheel, the sooner of the two.
    Do("tap Close");
    Wait(1.5);
    // Matches 10 to 19 minutes, which fits the silver wheel's 15; the bronze wheel would show more
    // than three hours.
    EXPECT_THAT(Wheels().LuckyHoursLeftText->Plain(), testing::StartsWith("00:1"));

    OpenLobbyIn(folder.Path(), {"Ads=0", "ChipsInGame=50000"});
    // The clock of a new run starts from the device's, a little behind the last run's.
    Do("clock 870");
    Wait(0.2);
    OpenWheels();
    EXPECT_NEAR(Strip(), 1, 1e-3) << "neither wheel is free after 14.5 minutes";
    Do("tap WheelSilver");
    Wait(1);
    EXPECT_THAT(SpinLabel(), testing::StartsWith("00:00:"));
    Do("tap Spin");
    Wait(0.5);
    EXPECT_FALSE(AdShowing()) << "the silver wheel is still locked";

    // 870 and 61 make 931 seconds, past the 900 of the silver wheel but far from the 14,400 of the
    // bronze.
    Do("clock 61");
    Wait(0.5);
    EXPECT_EQ(SpinLabel(), "SPIN");
    EXPECT_EQ(Wheels().LuckyHoursLeftText->Plain(), "Lucky Wheel");
    Do("tap WheelBronze");
    Wait(1);
    EXPECT_THAT(SpinLabel(), testing::StartsWith("03:"));
    Do("tap Spin");
    Wait(0.5);
    EXPECT_TRUE(Wheels().ScrollRectWheels->Scrollable) << "the bronze wheel is locked";

    // Brings the total to 14,531 seconds, just past four hours, with the bronze wheel in view the
    // whole time.
    Do("clock 13600");
    Wait(0.5);
    EXPECT_EQ(SpinLabel(), "SPIN") << "the bronze wheel's own timer ends while it is shown";
    Do("tap Spin");
    Wait(0.5);
    EXPECT_FALSE(Wheels().ScrollRectWheels->Scrollable);
    Wait(SpinToPayout);
    // The first spin was made before the restart, so the counter has to come from the save.
    EXPECT_EQ(Saved("A_BronzeLucky"), 2);
}

TEST_F(LuckyWheels, TheBackKeyWaitsForTheSpinAndThenCloses) {
    OpenLobby({"ChipsInGame=50000"});
    const size_t stack = Game::BackBtnScreenManager::Actions.size();
    OpenWheels();
    Do("tap Spin");
    Wait(1);
    Do("back");
    Do("tap Close");
    Wait(1);
    EXPECT_TRUE(Wheels().IsOpen());
    // The open screen holds one entry on the back stack. The refused back key must leave it there,
    // or the next press would have nothing to close.
    EXPECT_EQ(Game::BackBtnScreenManager::Actions.size(), stack + 1);
    Wait(SpinToPayout);
    Do("back");
    Wait(1.5);
    EXPECT_FALSE(Wheels().LuckyWheelContainer->IsActive());
    EXPECT_EQ(Game::BackBtnScreenManager::Actions.size(), stack);
}

TEST_F(LuckyWheels, ClosingDuringTheScrollToTheFreeWheelCancelsIt) {
    // The saved timer keeps the bronze wheel locked, so opening the screen scrolls away from it,
    // and half a second in that scroll is still under way.
    OpenLobby({"ChipsInGame=50000", "resetLuckyWheelTicks=999999999999999999"});
    Do("tap Wheel");
    Wait(0.5);
    EXPECT_FALSE(Wheels().SpinBtn->Interactable);
    Wheels().BackLuckyWheelBtn();
    Wait(2);
    EXPECT_FALSE(Wheels().LuckyWheelContainer->IsActive());
    EXPECT_EQ(Strip(), 0) << "the scroll went on after the screen closed";
    // The scroll had switched the button off; a cancelled scroll must switch it on again, or the
    // next visit could not spin.
    EXPECT_TRUE(Wheels().SpinBtn->Interactable);
}

// Adds nothing to the fixture, but gives the test at a table a suite name of its own.
class WheelReminder : public LuckyWheels {};

TEST_F(WheelReminder, ShowsTheWheelThatIsFreeAndOpensTheScreen) {
    Open({"ChipsInGame=50000", "Ads=0"});
    Wait(1);
    auto& reminder =
        *Managers<LuckyWheelManager>().Owner().Parent()->GetAllInChildren<Game::LuckyReminderGameplay>().at(0);
    // Type 0 is the bronze wheel, and 1, seen after its spin, is the silver.
    EXPECT_EQ(reminder.ActualType, 0);
    EXPECT_EQ(reminder.LuckyReminderTypeImg->Sprite.Name(), "wheels/reminder_bronze");

    LuckyWheelManager& wheels = Managers<LuckyWheelManager>();
    Do("tap LuckyReminder");
    Wait(2.5);
    EXPECT_TRUE(wheels.LuckyWheelContainer->IsActive());
    EXPECT_TRUE(wheels.Profile->IsActive()) << "the header comes along";
    Do("tap Spin");
    Wait(SpinToPayout);
    Wait(1);
    EXPECT_EQ(reminder.ActualType, 1);
    EXPECT_EQ(reminder.LuckyReminderTypeImg->Sprite.Name(), "wheels/reminder_silver");

    WatchTheAd();
    Wait(SpinToPayout);
    Wait(1);
    // With bronze and silver both waiting, the reminder falls back to gold. The 901 seconds below
    // are just enough to free silver again.
    EXPECT_EQ(reminder.LuckyReminderTypeImg->Sprite.Name(), "wheels/reminder_gold");
    Do("clock 901");
    Wait(1);
    EXPECT_EQ(reminder.LuckyReminderTypeImg->Sprite.Name(), "wheels/reminder_silver");

    Do("tap Close");
    Wait(1.5);
    // The header was brought in for the wheels, so at a table it must go when they close.
    EXPECT_FALSE(wheels.Profile->IsActive());
}

}  // namespace
