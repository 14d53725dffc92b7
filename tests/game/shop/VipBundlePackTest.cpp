/*
 * Checks when the VIP bundle may be shown and what buying it grants. The first test seeds saves,
 * lets the lobby offer the bundle by itself, and compares that with the verdict of
 * CanShowVipBunlePack. The second creates the popup from its prefab and presses its button
 * directly. PopupAtStartShowed carries the once-a-run rule, so tests clear it before asking about
 * other reasons.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/shop/VipBundlePack.h"
#include "sdk/ZelmManager.h"
#include "support/LobbyTest.h"

namespace {

using namespace Game;
using Shown = SpecialOffersManager::vipBundleCanBeShown;
using testing::Contains;

class VipBundle : public Testing::LobbyTest {
protected:
    SpecialOffersManager& Offers() { return Managers<SpecialOffersManager>(); }
    // Null means that no bundle is on screen, because a closed popup leaves the scene tree.
    Object* Popup() { return driver->Game.App.Scenes.Root().Find("VipBundle"); }
};

TEST_F(VipBundle, ShowsOnceARunOnlyInTheLobbyOutsideTheFirstGameAndWithNoPackRunning) {
    // The huge reset ticks put a pack's end far in the future, which makes it count as running.
    // Once its expired flag is set, a spawned pack no longer stands in the way.
    const std::vector<std::pair<Strings, Shown>> cases{
        {{}, Shown::Yes},
        {{"StarterPackSpawned=1", "resetStarterPackTicks=3000000000000000000"}, Shown::StarterIsActive},
        {{"StarterPackSpawned=1", "StarterPackExpired=1"}, Shown::Yes},
        {{"GoldenPackSpawned=1", "resetGoldenPackTicks=3000000000000000000"}, Shown::GoldenIsActive},
        {{"GoldenPackExpired=1"}, Shown::Yes},
    };
    // Taken by value, since the seeds are extended below and the table is const.
    for (auto [sets, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(sets));
        sets.emplace_back("PopupAtStartShowed=0");
        // The lobby offers it by itself as it starts.
        OpenLobby(sets);
        Wait(1);
        EXPECT_EQ(Popup() != nullptr, shown == Shown::Yes);
        // The lobby's own offer has set the flag, which would turn the verdict into AlreadyShown.
        SaveSystem::Instance->PopupAtStartShowed = false;
        EXPECT_EQ(Offers().CanShowVipBunlePack(), shown);
    }

    OpenLobby({"PopupAtStartShowed=0"});
    SaveSystem::Instance->FirstGame = true;
    EXPECT_EQ(Offers().CanShowVipBunlePack(), Shown::TutorialIsRunning);
    SaveSystem::Instance->FirstGame = false;
    Offers().ShowVipBundlePack();
    Wait(1);
    Do("tap Close");
    Wait(1);
    EXPECT_EQ(Popup(), nullptr);
    // Closed unbought, it still does not come back in this run, however often the lobby starts.
    EXPECT_EQ(Offers().CanShowVipBunlePack(), Shown::AlreadyShown);
    driver->Game.App.Scenes.Load("Menu");
    Wait(1);
    Offers().ShowVipBundlePack();
    Wait(1);
    EXPECT_EQ(Popup(), nullptr);

    Open({"ChipsInGame=100000"});
    SaveSystem::Instance->PopupAtStartShowed = false;
    EXPECT_EQ(Managers<SpecialOffersManager>().CanShowVipBunlePack(), Shown::GameplayScene);
}

TEST_F(VipBundle, BuyingAddsThePointsItShowsOnce) {
    OpenLobby({"VipPoints=2000"});
    Object& popup = Offers().WhereToSpawn->Instantiate(Offers().VipBundlePackPrefab);
    VipBundlePack& bundle = *popup.Get<VipBundlePack>();
    bundle.Open(VipBundlePack::type::medium);
    // Opening again replaces the first choice, so the name, points and price below must be the
    // large bundle's.
    bundle.Open(VipBundlePack::type::large);
    Wait(1);
    EXPECT_THAT(Texts(), Contains("Big Bundle"));
    EXPECT_THAT(Texts(), Contains("15K"));
    EXPECT_EQ(bundle.BuyBtnPriceText->Plain(),
              Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey("blackjack.vippack2")->ActiveItem().Price());

    bundle.BuyBtn->OnClick.Invoke();
    // Both presses land before a frame runs. One grant gives 2'000 + 15'000 = 17'000 points; two
    // would give 32'000.
    bundle.BuyBtn->OnClick.Invoke();
    Wait(0.2);
    EXPECT_NE(driver->Game.App.Scenes.Root().Find("ChipToAnimate"), nullptr);
    Wait(2);
    EXPECT_EQ(Saved<int64_t>("VipPoints"), 17'000);
    EXPECT_EQ(Saved("Payer"), 1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(driver->Game.App.Scenes.Root().Find("ChipToAnimate"), nullptr);
}

}  // namespace
