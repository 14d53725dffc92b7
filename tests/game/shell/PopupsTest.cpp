#include "game/progression/VipPopup.h"
#include "game/shell/BackBtnHandler.h"
#include "game/shell/PopupController.h"
#include "game/shop/ShopManager.h"
#include "scenes/popups/Popups.h"
#include "support/LobbyTest.h"

namespace {

using namespace Game;

class Popups : public Testing::LobbyTest {
protected:
    void Back() {
        Do("back");
        Wait(0.6);
    }

    void Load(const std::string& name, const Template& scene) {
        driver->Game.App.Scenes.Register(name, scene);
        driver->Game.App.Scenes.Load(name);
        Wait(0.1);
    }

    /// A control whose name begins so, if a finger could press one now.
    std::optional<std::string> Pressable(std::string_view prefix) {
        for (const std::string& control : driver->Game.Controls()) {
            if (control.starts_with(prefix)) return control;
        }
        return std::nullopt;
    }

    bool ShopIsOpen() { return Managers<ShopManager>().IsOpen(); }
};

TEST_F(Popups, TheBackKeyClosesWhatOpenedLast) {
    Open();
    Deal(100, "10 10 10 9");
    Back();
    EXPECT_TRUE(CanPress("Leave"));
    EXPECT_FALSE(CanPress("Stand"));
    Play("Leave");
    EXPECT_THAT(driver->Game.Controls(), testing::UnorderedElementsAre("Yes", "No"));
    Back();
    EXPECT_TRUE(CanPress("Leave"));
    Back();
    Play("Stand");
    FinishRound();

    // However fast it is pressed, and however the menu was opened, it goes on taking turns.
    Do("tap Pause");
    for (int i = 0; i < 4; ++i) Do("back");
    Play("Close");
    EXPECT_TRUE(CanPress("Deal"));
    Back();
    EXPECT_TRUE(CanPress("Leave"));
}

TEST_F(Popups, QuittingPausesFirstSoThatAnUndealtBetIsKept) {
    Open();
    Bet(750);
    driver->Game.App.Quit();
    Wait(0.1);
    EXPECT_EQ(Balance(), 10'000);
}

TEST_F(Popups, EachSceneStartsTheBackKeyAfresh) {
    Open();
    Back();
    driver->Game.App.Scenes.Load("Gameplay");
    Wait(0.1);
    Back();
    EXPECT_TRUE(CanPress("Leave"));

    Load("WithoutPopups", [](Object& root) { root.Add<BackBtnHandler>(); });
    Back();
    EXPECT_THAT(driver->Game.Controls(), testing::IsEmpty());

    Load("WithPopups", [](Object& root) { Scenes::AddPopups(root, root); });
    Back();
    EXPECT_TRUE(CanPress("Quit"));
    Back();
    EXPECT_THAT(driver->Game.Controls(), testing::IsEmpty());
}

TEST_F(Popups, AChangeOfVipPointsOpensOnePopup) {
    Open();
    int opened = 0;
    Managers<PopupController>().VipPopupPrefab = [&](Object& popup) {
        popup.Add<VipPopup>();
        ++opened;
    };
    SaveSystem::Instance->VipPoints = 1600;
    Wait(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Saved("LastVipIndex"), 1600);
}

// The offers that the lobby spawns take the back key as every other popup does, and leave the lobby's own after.
TEST_F(Popups, TheBackKeyClosesTheAccessPackAndTheVipBundle) {
    const struct {
        const char* offer;
        Strings sets;
        const char* tap;
        std::string_view buy;
        const char* popup;
    } cases[] = {
        {"the access pack", {"ChipsInGame=10000"}, "Table3", "Buy:blackjack.access", "AccessPack"},
        {"the VIP bundle", {"PopupAtStartShowed=0"}, nullptr, "Buy:blackjack.vippack", "VipBundle"},
    };
    for (const auto& [offer, sets, tap, buy, popup] : cases) {
        SCOPED_TRACE(offer);
        OpenLobby(sets);
        if (tap) Do(fmt::format("tap {}", tap));
        Wait(1);
        ASSERT_TRUE(Pressable(buy));
        Back();
        EXPECT_FALSE(CanPress("Quit"));
        Wait(1);
        EXPECT_EQ(driver->Game.App.Scenes.Root().Find(popup), nullptr);
        Back();
        EXPECT_TRUE(CanPress("Quit"));
    }
}

}  // namespace
