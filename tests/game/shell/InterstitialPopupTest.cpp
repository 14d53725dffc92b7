/*
 * Plays the chip bonus popup through the simulated game and checks that a claim adds 250 chips
 * once and leaves none of its objects behind. Show opens the popup and hands back its component;
 * ExpectGoneAfterOneBonus then waits and compares the balance. A test loads its scene first, as
 * both helpers look at the scene that is current.
 */
#include "game/shell/InterstitialPopup.h"
#include "game/shell/PopupController.h"
#include "game/shell/Profile.h"
#include "scenes/popups/Popups.h"
#include "support/TableTest.h"

namespace {

using namespace Game;
using testing::Contains;
using testing::Not;

class ChipBonus : public Testing::TableTest {
protected:
    InterstitialPopup& Show() {
        Managers<PopupController>().InterstitialPopup();
        Wait(1);
        EXPECT_TRUE(CanPress("Claim"));
        return *driver->Game.App.Scenes.Root().Find("ChipBonus")->Get<InterstitialPopup>();
    }

    void ExpectGoneAfterOneBonus(int64_t before) {
        Wait(3);
        EXPECT_EQ(Balance(), before + 250);
        EXPECT_EQ(driver->Game.App.Scenes.Root().Find("ChipBonus"), nullptr);
        EXPECT_EQ(driver->Game.App.Scenes.Root().Find("ChipToAnimate"), nullptr);
    }
};

TEST_F(ChipBonus, IsGrantedOnceHoweverItIsDismissed) {
    const std::vector<std::pair<const char*, std::function<void(InterstitialPopup&)>>> dismissals{
        {"a double tap", [&](InterstitialPopup&) { Do("tap Claim"), driver->Game.Tap("Claim"); }},
        {"the back key twice", [&](InterstitialPopup&) { Do("back"), Do("back"); }},
        {"the dimmer", [&](InterstitialPopup&) { Do("tap Close"); }},
        {"all at once",
         [&](InterstitialPopup& popup) {
             // The three events come back to back with no wait between them, so the popup gets the
             // second and third before the test lets another frame run.
             popup.ClaimBtn->OnClick.Invoke();
             popup.Background->OnClick.Invoke();
             driver->Game.Back();
         }},
    };
    for (const auto& [way, dismiss] : dismissals) {
        SCOPED_TRACE(way);
        Open();
        dismiss(Show());
        ExpectGoneAfterOneBonus(10'000);
        EXPECT_THAT(Texts(), Contains("10.25K"));
        EXPECT_FALSE(SaveSystem::Instance->InterstitialPlayed);
    }
}

TEST_F(ChipBonus, WithNoSeatOfThePlayersTheChipDoesNotFly) {
    OpenWithBots(1);
    Do("back");
    Show();
    Do("tap Claim");
    ExpectGoneAfterOneBonus(10'000);
    // The back key is the pause menu's again.
    EXPECT_TRUE(CanPress("Leave"));
}

TEST_F(ChipBonus, OpensInTheLobbyAfterAnInterstitialAtTheTable) {
    Open();
    // A bare lobby takes the name Menu, with a canvas, a tagged manager, a balance label and the
    // popups. It must be registered before the load below.
    driver->Game.App.Scenes.Register("Menu", [](Object& root) {
        Object& canvas = Scenes::Kit::AddCanvas(root);
        Object& manager = root.AddChild("MenuManager");
        manager.Tag = "MenuManager";
        manager.Add<Profile>().ChipText =
            Scenes::Kit::AddLabel(canvas.Child(1), Scenes::Theme::Golden, 40, {}, {300, 60});
        Scenes::AddPopups(manager, canvas.Child(1));
    });
    // With this flag set the popup opens by itself once the lobby has loaded, so the test taps
    // Claim without calling Show.
    SaveSystem::Instance->InterstitialPlayed = true;
    driver->Game.App.Scenes.Load("Menu");
    Wait(1);
    Do("tap Claim");
    ExpectGoneAfterOneBonus(10'000);
    EXPECT_THAT(driver->Game.Controls(), Not(Contains("Claim")));
}

}  // namespace
