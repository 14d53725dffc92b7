#include "game/progression/Tutorial.h"

#include <nlohmann/json.hpp>

#include "game/progression/AchievementsManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/widgets/CustomMaskUi.h"
#include "scenes/kit/Kit.h"
#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Game;
using nlohmann::json;

/// A new player's first visit to a table, played by what a finger can reach.
class GuidedGames : public Testing::LobbyTest {
protected:
    void FirstRun(uint64_t seed = 1) {
        driver.reset();
        driver.emplace(Drive::Options{.Seed = seed});
        WaitUntil([&] { return CanPress("TutorialStart"); });
    }

    Tutorial& Guide() { return Managers<Tutorial>(); }
    bool Tutoring() { return SaveSystem::Instance->FirstGame; }

    const Object* Find(const std::string& name) { return driver->Game.App.Scenes.Root().Find(name); }

    /// The control nearest the highlight's middle, among those a finger can reach; none while it is hidden.
    std::optional<std::string> Marked() {
        const Object& highlight = *Guide().Highlight;
        if (!highlight.IsActiveInHierarchy()) return std::nullopt;
        std::optional<std::string> nearest;
        float best = 1e9f;
        for (const std::string& name : driver->Game.Controls()) {
            const Object* control = Find(name);
            if (!control) continue;
            const float distance = (control->WorldPosition() - highlight.WorldPosition()).Length();
            if (distance < best) best = distance, nearest = name;
        }
        return nearest;
    }

    /// What a player who follows the arrow presses next: what it marks, or else the one way on.
    std::optional<std::string> Follow() {
        if (auto marked = Marked()) return marked;
        for (const char* onward : {"Deal", "Stand", "Close"}) {
            if (CanPress(onward)) return onward;
        }
        return std::nullopt;
    }

    /// Follows the arrow until the tutorial is over; every control it taps is the only sensible one. `aside` runs
    /// before each step.
    void PlayToTheEnd(double atMost = 400, const std::function<void()>& aside = {}) {
        const double began = driver->Game.App.Time();
        while (Tutoring()) {
            ASSERT_LT(driver->Game.App.Time() - began, atMost) << "stuck in game " << Guide().GameCounter;
            if (aside) aside();
            if (auto next = Follow()) {
                Do("tap " + *next);
                Wait(0.6);
            } else {
                Wait(0.2);
            }
        }
    }

    std::vector<int> Steps() {
        std::vector<int> steps;
        for (const auto& entry : driver->Game.Tracking.Entries) {
            if (entry.sdk == "analytics" && entry.event == "tutorial") {
                steps.push_back(json::parse(entry.parameters)["step"]);
            }
        }
        return steps;
    }
};

TEST_F(GuidedGames, AFirstRunFollowsTheArrowThroughSixGamesAndHandsTheTableBack) {
    FirstRun();
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_EQ(driver->Game.Controls(), (Strings{"TutorialSkip", "TutorialStart"}));
    Do("tap TutorialStart");
    Wait(1.5);
    // Only the 250 chip, ringed, with the rest of the table dark.
    EXPECT_EQ(driver->Game.Controls(), Strings{"Chip6"});
    EXPECT_EQ(Marked(), "Chip6");
    EXPECT_FLOAT_EQ(Guide().TutorialBackground->Tint.a, 0.4f);

    PlayToTheEnd();
    EXPECT_EQ(Steps(), (std::vector{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -2}));
    EXPECT_EQ(Guide().GameCounter, 6);
    EXPECT_TRUE(driver->Save->Get<bool>("AutoRepeatBet", false));
    EXPECT_FALSE(Guide().InputIsOff());

    // The end dialog has only its continue button; then the whole table is the player's.
    WaitUntil([&] { return CanPress("Close"); });
    EXPECT_FALSE(CanPress("TutorialStart") || CanPress("TutorialSkip"));
    Do("tap Close");
    Wait(1);
    for (const char* control : {"Pause", "Chair0", "PayTable"}) EXPECT_TRUE(CanPress(control)) << control;

    // The seventh game is an ordinary one, from both seats, whose bets repeat by themselves.
    Do("cards 2 3 4 5 6 7");
    while (Dealer().Phase() <= RoundPhase::Betting) {
        WaitUntil([&] { return CanPress("Deal") && Acting() && Acting()->TotalStake() > 0; });
        Wait(0.5);
        Do("tap Deal");
    }
    WaitFor(RoundPhase::Turns);
    EXPECT_EQ(TableState()["dealer"], json({4, 7}));
    EXPECT_EQ(Guide().GameCounter, 6);
    EXPECT_EQ(Steps().back(), -2);
}

TEST_F(GuidedGames, AfterTheGamesTheArrowLeadsToTheWheelsFirstFreeSpin) {
    FirstRun();
    Do("tap TutorialStart");
    Wait(1.5);
    PlayToTheEnd();
    WaitUntil([&] { return CanPress("Close"); });
    Do("tap Close");
    Wait(1.5);

    EXPECT_EQ(Marked(), "LuckyReminder");
    Do("tap LuckyReminder");
    Wait(2.5);
    // Only the spin button takes a touch, and nothing while the wheel turns.
    EXPECT_EQ(driver->Game.Controls(), Strings{"Spin"});
    EXPECT_EQ(Marked(), "Spin");
    Do("tap Spin");
    Wait(3);
    EXPECT_TRUE(driver->Game.Controls().empty());
    EXPECT_TRUE(driver->Save->Get<bool>("TutorialLucky", false)) << "done with the spin's payment";
    // Once the prize has been shown, the input is the player's again.
    WaitUntil([&] { return !Guide().InputIsOff(); }, 15);
    EXPECT_TRUE(CanPress("Close")) << "the wheel screen is the player's";
    EXPECT_FALSE(Guide().Highlight->IsActiveInHierarchy());
    EXPECT_GT(Saved("A_BronzeLucky"), 0);
}

// The step is saved as done with the spin's payment: a game that ends while the wheel turns does not point at a wheel
// that is locked for hours.
TEST_F(GuidedGames, TheWheelStepIsDoneOnceTheFreeSpinIsPaid) {
    const Testing::TemporaryFolder folder;
    OpenLobbyIn(folder.Path(), {"TutorialLucky=0"});
    Wait(1);
    Do("tap Wheel");
    Wait(2.5);
    ASSERT_EQ(Marked(), "Spin");
    Do("tap Spin");
    Wait(0.5);
    ASSERT_TRUE(driver->Game.Controls().empty()) << "the wheel turns";
    EXPECT_GT(driver->Save->Get<int64_t>("resetLuckyWheelTicks", 0), 0);
    EXPECT_TRUE(driver->Save->Get<bool>("TutorialLucky", false));

    // The game ends here, and starts again on what it saved.
    driver.reset();
    driver.emplace(Drive::Options{.DataDir = folder.Path()});
    WaitUntil([&] { return Scene() == "Menu"; });
    Wait(1);
    EXPECT_FALSE(Guide().Highlight->IsActiveInHierarchy());
    EXPECT_FALSE(Guide().InputIsOff());
}

TEST_F(GuidedGames, TheLobbyPointsAtTheWheelUntilTheStepIsDone) {
    OpenLobby({"TutorialLucky=0"});
    Wait(1);
    Tutorial& guide = Guide();
    const Object& wheel = *Find("Wheel");
    ASSERT_TRUE(guide.Highlight->IsActiveInHierarchy());
    EXPECT_LT((guide.Highlight->WorldPosition() - wheel.WorldPosition()).Length(), 1);
    // The ring frames the button whole, and no more than a little round it.
    const Vec2 ring = guide.Highlight->Size(), button = wheel.Size();
    EXPECT_GE(std::min(ring.x - button.x, ring.y - button.y), 0) << ring.x << " round " << button.x;
    EXPECT_LE(std::max(ring.x / button.x, ring.y / button.y), 1.5f) << ring.x << " round " << button.x;
    EXPECT_FALSE(guide.InputIsOff());
    EXPECT_TRUE(CanPress("Wheel"));

    // The wheel screen opens; the spin button is all that takes touches, until the bronze prize is paid.
    guide.LuckyOpened();
    EXPECT_TRUE(guide.InputIsOff());
    guide.LuckySpinning();
    guide.LuckyEndOfSpinning();
    EXPECT_FALSE(guide.InputIsOff());
    EXPECT_TRUE(driver->Save->Get<bool>("TutorialLucky", false));

    OpenLobby({"TutorialLucky=1"});
    Wait(1);
    EXPECT_FALSE(Guide().Highlight->IsActiveInHierarchy());
}

TEST_F(GuidedGames, SkippingLeavesAnOrdinaryTableAndStartsTheWheelStep) {
    FirstRun();
    Do("tap TutorialSkip");
    Wait(1);
    EXPECT_EQ(Steps(), std::vector{0});
    EXPECT_FALSE(Tutoring());
    EXPECT_TRUE(driver->Save->Get<bool>("AutoRepeatBet", false));
    EXPECT_FALSE(Guide().InputIsOff());
    EXPECT_TRUE(CanPress("Pause") && CanPress("Chair0") && CanPress("Chip0"));

    Bet(250);
    Do("cards 2 3 4 5");
    Do("tap Deal");
    WaitFor(RoundPhase::Turns);
    EXPECT_EQ(TableState()["seats"][0]["cards"], json({2, 4}));
    EXPECT_EQ(Steps(), std::vector{0});
}

TEST_F(GuidedGames, TheBackKeyWaitsWhileTheTutorialHoldsTheTable) {
    FirstRun();
    const auto backDoesNothing = [&](const char* moment) {
        const Strings before = driver->Game.Controls();
        Do("back");
        Wait(0.5);
        EXPECT_EQ(driver->Game.Controls(), before) << moment;
        EXPECT_TRUE(Tutoring()) << moment;
    };
    backDoesNothing("the start dialog");
    Do("tap TutorialStart");
    Wait(1.5);
    backDoesNothing("the first bet");
    Do("tap Chip6");
    Wait(1);
    Do("tap Deal");
    Wait(3);
    backDoesNothing("the first game's hit");
    EXPECT_EQ(driver->Game.Controls(), Strings{"Hit"});
}

// A popup that opens while the input is off lies over the dark layer and takes touches; a new highlight keeps under it.
TEST_F(GuidedGames, APopupThatOpensDuringTheGamesStaysOnTopAndTouchable) {
    FirstRun();
    Do("tap TutorialStart");
    Wait(1.5);
    Object& layer = *Guide().TutorialContainer->Parent();
    Object& popup = layer.Instantiate([](Object& object) {
        object.Stretched().Add<TouchTarget>();
        Scenes::Kit::MakeButton(object.AddChild("Ok").Sized(300, 120).Add<Image>().Owner(), "PopupOk");
    });
    Wait(0.1);
    EXPECT_TRUE(CanPress("PopupOk"));
    Do("tap PopupOk");
    Do("tap Chip6");
    EXPECT_GT(popup.SiblingIndex(), Guide().TutorialContainer->SiblingIndex());
    popup.Destroy();
    Wait(2);
    EXPECT_EQ(driver->Game.Controls(), Strings{"Deal"});
}

// The achievement toast of the guided games opens no screen over the control that the arrow points at.
TEST_F(GuidedGames, TheAchievementToastLeavesTheGuidedControlInFront) {
    FirstRun();
    Do("tap TutorialStart");
    Wait(1.5);
    int toasts = 0;
    PlayToTheEnd(400, [&] {
        if (!CanPress("AchievementToast")) return;
        ++toasts;
        Do("tap AchievementToast");
        Wait(0.6);
        EXPECT_FALSE(Managers<AchievementsManager>().IsOpen()) << "in game " << Guide().GameCounter;
    });
    EXPECT_GT(toasts, 0);
    EXPECT_EQ(Steps().back(), -2);
}

// Whatever is pressed, in whatever order, a player who then follows the arrow always finishes.
TEST_F(GuidedGames, NoPressAtAnyMomentStrandsThePlayer) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        FirstRun(seed);
        Engine::Random whim{seed};
        Do("tap TutorialStart");
        const double began = driver->Game.App.Time();
        while (Tutoring()) {
            ASSERT_LT(driver->Game.App.Time() - began, 600) << "stuck in game " << Guide().GameCounter;
            const Strings controls = driver->Game.Controls();
            const int roll = whim.Below(10);
            if (roll < 2) {
                Do("back");
            } else if (roll < 6 && !controls.empty()) {
                Do("tap " + controls[whim.Below(static_cast<int>(controls.size()))]);
            } else if (auto next = Follow()) {
                Do("tap " + *next);
            }
            Wait(whim.Between(0, 0.8f));
            ASSERT_FALSE(driver->Game.App.QuitRequested());
            ASSERT_FALSE(CanPress("Leave")) << "the pause menu opened in game " << Guide().GameCounter;
        }
        EXPECT_EQ(Steps().back(), -2);

        // Then on to the wheel's first free spin, at the table.
        while (!driver->Save->Get<bool>("TutorialLucky", false)) {
            ASSERT_LT(driver->Game.App.Time() - began, 1200) << "stuck on the way to the wheel";
            Strings controls = driver->Game.Controls();
            std::erase_if(controls, [](const std::string& name) { return name == "Pause" || name == "Leave"; });
            const int roll = whim.Below(10);
            if (roll < 2) {
                Do("back");
            } else if (roll < 5 && !controls.empty()) {
                Do("tap " + controls[whim.Below(static_cast<int>(controls.size()))]);
            } else if (auto next = Follow()) {
                Do("tap " + *next);
            }
            Wait(whim.Between(0, 0.8f));
            ASSERT_FALSE(driver->Game.App.QuitRequested());
            if (CanPress("Resume")) Do("tap Resume");
        }
        WaitUntil([&] { return !Guide().InputIsOff(); }, 15);
    }
}

}  // namespace
