#include "game/progression/VipPopup.h"
#include "game/shell/BackBtnHandler.h"
#include "game/shell/PopupController.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SpecialOffersManager.h"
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

// A broke player who left the table with the out-of-chips offer unanswered comes back to the shop, and the visit may
// bring an offer with it: the offer shows over the shop, the back key closes it first, then the shop.
TEST_F(Popups, AnOfferThatComesWithTheLobbyShowsOverTheShopAndClosesFirst) {
    constexpr UtcTicks Later = 3'000'000'000'000'000'000;
    const struct {
        const char* offer;
        std::function<void(SaveSystem&)> due;
        std::string_view buy;
    } cases[] = {
        {"the starter pack's first showing", [](SaveSystem&) {}, "Buy:blackjack.starterpack"},
        {"the running starter pack",
         [](SaveSystem& save) {
             save.StarterPackSpawned = true;
             save.resetStarterPackTicks = Later;
         },
         "Buy:blackjack.starterpack"},
        {"the running golden pack",
         [](SaveSystem& save) {
             save.StarterPackExpired = save.GoldenPackSpawned = true;
             save.resetGoldenPackTicks = Later;
         },
         "Buy:blackjack.golden"},
        {"the VIP bundle",
         [](SaveSystem& save) {
             save.StarterPackExpired = true;
             save.PopupAtStartShowed = false;
         },
         "Buy:blackjack.vippack"},
    };
    for (const auto& [offer, due, buy] : cases) {
        SCOPED_TRACE(offer);
        // The first visit of the run counts towards the starter pack, which the second brings.
        OpenLobby({"ChipsInGame=0", "StarterPackSpawned=0"});
        SaveSystem& save = *SaveSystem::Instance;
        due(save);
        save.OutOfChipsPopupIgnored = true;
        driver->Game.App.Scenes.Load("Menu");
        Wait(1);
        ASSERT_TRUE(ShopIsOpen());
        EXPECT_TRUE(Pressable(buy)) << "hidden behind the shop";
        Back();
        EXPECT_FALSE(Pressable(buy));
        EXPECT_TRUE(ShopIsOpen());
        Back();
        EXPECT_FALSE(ShopIsOpen());
        EXPECT_FALSE(CanPress("Quit"));
    }
}

// A pack offered at the table while the shop is open comes over it too.
TEST_F(Popups, AnOfferThatOpensOverAnOpenScreenShowsOnTop) {
    Open();
    Do("tap Piggy");
    Wait(1);
    ASSERT_TRUE(ShopIsOpen());
    Managers<SpecialOffersManager>().GoldenPackButton();
    Wait(1);
    EXPECT_TRUE(Pressable("Buy:blackjack.golden"));
    Back();
    EXPECT_FALSE(Pressable("Buy:blackjack.golden"));
    EXPECT_TRUE(ShopIsOpen());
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
