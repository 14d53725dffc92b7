/*
 * Drives the shop in the lobby and at the table: opening and closing, free chips, hints, the piggy
 * bank, the wall of advertisements, the offer cards and the header. Tests start from chosen save
 * values, act mostly by tapping named controls, and read the result from the save, the balance and
 * the shown texts. Opening waits until the time is trusted, because free chips are refused without
 * it. Short waits let the scene run, while the long rests of the locks are skipped by moving the
 * clock.
 */
#include "game/shop/ShopManager.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/Profile.h"
#include "game/shop/AdWall.h"
#include "game/shop/OfferCard.h"
#include "game/state/WorldTime.h"
#include "platform/Clock.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"
#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
using Game::SaveSystem;
namespace Ticks = Zelmor::Sdk::Ticks;
namespace fs = std::filesystem;

class Shop : public LobbyTest {
protected:
    /// The lobby with trusted time, saving in `folder` if one is given.
    void OpenIn(const fs::path& folder, Strings sets = {}) {
        // Put in front so that a test's own setting comes after it, as "Ads=1" does in the test
        // that buys the no-ads pack.
        sets.insert(sets.begin(), "Ads=0");
        OpenLobbyIn(folder, std::move(sets));
        WaitUntil([] { return Game::WorldTime::Instance->SystemTimeEqualsServeTime; });
    }
    void OpenShop(Strings sets = {}) {
        OpenIn({}, std::move(sets));
        Do("tap Shop");
        Wait(1.5);
    }

    Game::ShopManager& Manager() { return Managers<Game::ShopManager>(); }
    SaveSystem& Save() { return *SaveSystem::Instance; }
    static int64_t Now() { return Ticks::From(Engine::Services().clock.UtcNow()); }
    /// How long a lock still holds, in whole minutes.
    static int64_t MinutesLeft(int64_t until) {
        // Adding 30 seconds before the whole division rounds to the nearest minute. A two-minute
        // lock read after 2 seconds has 118 left: 148 / 60 gives 2, where plain division would
        // give 1.
        return (until - Now() + 30 * Ticks::PerSecond) / (60 * Ticks::PerSecond);
    }
    bool Shows(std::string_view text) {
        return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != npos; });
    }
    // The advertisement is looked up under the persistent root, not under the root of the loaded
    // scene.
    bool AdShowing() { return driver->Game.App.Scenes.PersistentRoot().Find("HouseAd") != nullptr; }

    /// Presses `control` and watches the advertisement that it brings to its end.
    void WatchAdFrom(const std::string& control) {
        // Without a ready advertisement the tap would bring none, and the test would fail for a
        // reason that has nothing to do with the control.
        WaitUntil([] { return Zelmor::Sdk::ZelmManager::I->AdsManager().IsRewardedReady(); });
        Do("tap " + control);
        Wait(0.1);
        ASSERT_TRUE(AdShowing()) << control;
        Wait(5.5);
        Do("tap Close");
        Wait(1.5);
    }
    /// Presses it and expects no advertisement.
    void PressLocked(const std::string& control) {
        // Waits for a ready advertisement here too: if none appears after the tap, the lock has
        // held it back and not an empty supply.
        WaitUntil([] { return Zelmor::Sdk::ZelmManager::I->AdsManager().IsRewardedReady(); });
        Do("tap " + control);
        Wait(0.1);
        EXPECT_FALSE(AdShowing()) << control;
    }
    void PassTime(int64_t seconds) {
        Do(fmt::format("clock {}", seconds));
        // Lets some frames run after the jump, so that countdowns and buttons follow the new time
        // before they are read or pressed.
        Wait(0.2);
    }
    // The parameters of the tracked piggy breaks, in the order in which they were recorded.
    std::vector<std::string> PiggyBreaksReported() {
        std::vector<std::string> types;
        for (const auto& entry : driver->Game.Tracking.Entries) {
            if (entry.event == "PiggyBreak") types.push_back(entry.parameters);
        }
        return types;
    }

    static constexpr size_t npos = std::string::npos;
};

TEST_F(Shop, OpensOnceFromTheLobbyAndClosesWithTheBackKey) {
    OpenIn({});
    const size_t before = Game::BackBtnScreenManager::Actions.size();
    Do("tap HeaderShop");
    // Asks for the shop again before the first opening has settled. One back action must be added,
    // not two, or the back key would need a second press to undo them.
    Manager().OpenShopButton();
    Wait(1.5);
    EXPECT_TRUE(Manager().ShopContainer->IsActive());
    EXPECT_EQ(Game::BackBtnScreenManager::Actions.size(), before + 1);
    ExpectCleanTexts("open shop");

    Do("back");
    Wait(1);
    EXPECT_FALSE(Manager().ShopContainer->IsActive());
    EXPECT_EQ(Game::BackBtnScreenManager::Actions.size(), before);
}

TEST_F(Shop, FreeChipsLockForTwoMinutesAndForAnHourAfterTheFifth) {
    OpenShop({"ChipsInGame=1000"});
    for (int watched = 1; watched <= 5; ++watched) {
        WatchAdFrom("FreeChips");
        EXPECT_EQ(Balance(), 1'000 + watched * 2'500);
        // The first four advertisements lock for 2 minutes, the fifth for 60. The countdown has
        // already begun when it is read, so it shows 01 or 59 minutes and some seconds.
        const int64_t lock = watched < 5 ? 2 : 60;
        EXPECT_EQ(MinutesLeft(Saved<int64_t>("AdsRw")), lock) << watched;
        EXPECT_TRUE(Shows(watched < 5 ? "Free chips in\n01:" : "Free chips in\n59:")) << watched;
        // Tested at the press, not only by the button's handler.
        PressLocked("FreeChips");
        // One second past the end of the lock, so that the next turn can press again; after the
        // fifth turn it brings back the offer text checked below.
        PassTime(lock * 60 + 1);
    }
    EXPECT_EQ(Saved("A_AdsWatch"), 5);
    EXPECT_TRUE(Shows("FREE CHIPS\n+2.50K"));
}

TEST_F(Shop, WithoutTrustedTimeFreeChipsSayTheTimeIsNotConfirmedAndWait) {
    OpenShop();
    // Set by hand after opening, because opening the shop waits for this flag to be true.
    Game::WorldTime::Instance->SystemTimeEqualsServeTime = false;
    Game::WorldTime::Instance->ErrorType = "Checking time…";
    Wait(0.1);
    EXPECT_EQ(Manager().AdsBtnText->Plain(), "Time not\nconfirmed");
    // It fits in every language.
    Engine::Localisation& localisation = driver->Game.App.Localisation;
    for (const std::string& language : localisation.Languages()) {
        localisation.SetLanguage(language);
        Wait(0.05);
        const std::string shown = Manager().AdsBtnText->Plain();
        EXPECT_EQ(shown, Engine::Translate("ErrorType.Time")) << language;
        const auto texts = driver->Game.Texts();
        // Finds the label on screen by its exact text, since the overflow and missing flags belong
        // to the drawn text and not to the component.
        const auto label = std::ranges::find_if(texts, [&](const auto& text) { return text.text == shown; });
        ASSERT_NE(label, texts.end()) << language;
        EXPECT_FALSE(label->overflows || label->missing) << language << ": " << shown;
    }
    localisation.SetLanguage("English");
    PressLocked("FreeChips");
}

TEST_F(Shop, TheHintCardRestsFiveMinutesAndSaysSo) {
    OpenShop({"Hints=0"});
    WatchAdFrom("HintAd");
    EXPECT_EQ(Saved<int64_t>("Hints"), 10);
    EXPECT_EQ(MinutesLeft(Saved<int64_t>("AdsRwHint")), 5);

    PassTime(10);
    PressLocked("HintAd");
    EXPECT_TRUE(Shows("No ad is ready"));
    // Of the 300 seconds, 10 were skipped and a few went by in the waits, which leaves the
    // countdown in the 4:40s or just at 4:50.
    EXPECT_TRUE(Shows("Next in 04:4") || Shows("Next in 04:50"));
    PassTime(5 * 60);
    WatchAdFrom("HintAd");
    EXPECT_EQ(Saved<int64_t>("Hints"), 20);
}

TEST_F(Shop, ThePiggyBankPaysWhatItHoldsAtTheBreak) {
    OpenShop({"ChipsInGame=0", "PiggyCollectedAmount=25000", "PiggyBreakCounter=0", "PiggyFreeOpenLeft=2"});
    EXPECT_TRUE(Shows("100% cashback"));
    Do("tap BreakPiggy");
    Wait(1.5);
    EXPECT_EQ(Balance(), 25'000);
    EXPECT_EQ(Saved("PiggyFreeOpenLeft"), 1);
    EXPECT_EQ(Saved("PiggyCollectedAmount"), 0);
    EXPECT_TRUE(Shows("20% cashback"));

    // A loss that lands behind the open shop is paid with the rest.
    Save().PiggyCollectedAmount = 100'000;
    Save().Save();
    Do("tap BreakPiggy");
    Wait(1.5);
    EXPECT_EQ(Balance(), 45'000);
    EXPECT_EQ(Saved("PiggyFreeOpenLeft"), 0);

    // With no free break left the product pays for it.
    Save().PiggyCollectedAmount = 50'000;
    Save().Save();
    Wait(0.2);
    EXPECT_TRUE(Shows("Break USD"));
    Do("tap BreakPiggy");
    Wait(1.5);
    EXPECT_EQ(Balance(), 55'000);
    EXPECT_EQ(Saved("PiggyBreakCounter"), 3);
    EXPECT_EQ(Saved("PiggyFreeOpenLeft"), 0);
    EXPECT_EQ(Saved("Payer"), 1);
    EXPECT_EQ(Saved("A_BreakPiggy"), 3);

    const auto reported = PiggyBreaksReported();
    // Must hold before the entries are read by index; the three breaks are reported as free, by
    // advertisement and paid, in that order.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_THAT(reported[0], testing::HasSubstr("Free"));
    EXPECT_THAT(reported[1], testing::HasSubstr("Ad"));
    EXPECT_THAT(reported[2], testing::HasSubstr("Paid"));

    // Empty, it pays nothing and says why.
    Do("tap BreakPiggy");
    Wait(0.3);
    EXPECT_EQ(Balance(), 55'000);
    EXPECT_TRUE(Shows("piggy bank is empty"));
}

TEST_F(Shop, APiggyBreakPaysInWholeChips) {
    struct Case {
        int32_t amount, breaks;
        int64_t vip, paid;
    };
    // The share depends on earlier breaks and VIP points, and a fraction of a chip is dropped, not
    // rounded. 30% of 333 is 99.9 and pays 99; 75% of 99,999 is 74,999.25 and pays 74,999; 55% of
    // 12,345 is 6,789.75 and pays 6,789.
    for (const Case& c : {Case{105, 0, 0, 105}, Case{333, 1, 1'500, 99}, Case{99'999, 2, 45'000, 74'999},
                          Case{12'345, 2, 15'000, 6'789}}) {
        OpenShop({"ChipsInGame=0", fmt::format("PiggyCollectedAmount={}", c.amount),
                  fmt::format("PiggyBreakCounter={}", c.breaks), fmt::format("VipPoints={}", c.vip),
                  "PiggyFreeOpenLeft=2"});
        Do("tap BreakPiggy");
        Wait(0.5);
        EXPECT_EQ(Balance(), c.paid) << c.amount;
    }
}

TEST_F(Shop, TheAdWallPaysItsFiveSlotsThenRestsADayAcrossARestart) {
    TemporaryFolder folder;
    OpenIn(folder.Path(), {"ChipsInGame=0"});
    Do("tap Shop");
    Wait(1.5);
    // These are running balances, not single payments: the five slots pay 5,000, 1,000, 3,000,
    // 2,000 and 15,000.
    for (const int64_t paid : {5'000, 6'000, 9'000, 11'000, 26'000}) {
        WatchAdFrom("AdWall");
        EXPECT_EQ(Balance(), paid);
    }
    // After the fifth slot the index returns to the first, so it is the stored time, not the
    // index, that keeps the wall locked for 1,440 minutes.
    EXPECT_EQ(Saved("AdWallIndex"), 0);
    EXPECT_EQ(MinutesLeft(Saved<int64_t>("AdWallTicks")), 24 * 60);
    EXPECT_TRUE(Shows("23:59:5"));
    PressLocked("AdWall");
    EXPECT_TRUE(Shows("No ad is ready"));

    // Opens from the same folder with no chip setting, so the balance and the lock come from what
    // the first run saved.
    OpenIn(folder.Path());
    Do("tap Shop");
    Wait(1.5);
    // The clock of a new run may stand a little before the end of the last one.
    const Game::AdWall& wall = *Manager().AdwallScript;
    EXPECT_THAT(wall.TimeLeft->Plain(), testing::MatchesRegex("2[34]:[0-9]+:[0-9]+"));
    EXPECT_EQ(wall.TimeLeft->Tint.a, 1);
    PressLocked("AdWall");
    EXPECT_EQ(Balance(), 26'000);
}

TEST_F(Shop, TheAdWallStartsAgainEachDay) {
    OpenShop({"ChipsInGame=0"});
    WatchAdFrom("AdWall");
    WatchAdFrom("AdWall");
    EXPECT_EQ(Saved("AdWallIndex"), 2);

    Do("tap Close");
    Wait(1);
    const int64_t day = 24 * Ticks::PerHour;
    // Moves just past the next midnight UTC. At 23:00 the remainder is 23 hours, which leaves
    // 3,600 seconds, and one more makes 3,601; the extra second also covers the fraction lost in
    // the division.
    PassTime((day - (Now() - Ticks::AtUnixEpoch) % day) / Ticks::PerSecond + 1);
    Do("tap Shop");
    Wait(1.5);
    EXPECT_EQ(Saved("AdWallIndex"), 0);
    WatchAdFrom("AdWall");
    // The first two slots had paid 5,000 and 1,000. The new day starts at the first slot, which
    // pays 5,000 again; without the reset the third would have paid 3,000.
    EXPECT_EQ(Balance(), 6'000 + 5'000);

    // The same day again, even by a clock put back, does not.
    EXPECT_FALSE(Game::AdWall::IsResetNeeded(Now() - Ticks::PerHour, Now(), 1));
    EXPECT_TRUE(Game::AdWall::IsResetNeeded(Now(), 0, 1));
}

TEST_F(Shop, TheCardsShowWhatABuyGrants) {
    OpenShop({"VipPoints=0", "ChipsInGame=0", "Ads=1"});
    // Reads the card's text anew at each call, because the text changes while the shop stays open.
    const auto pack2 = [this] { return Manager().ListOfOfferCards.at(3)->TextOfferValue->Plain(); };
    EXPECT_THAT(pack2(), testing::StartsWith("2.5M\n"));
    // A VIP level gained while the shop is open raises what every pack grants, and the cards show it.
    Save().VipPoints = 5'000;
    // At 5,000 points the bonus is 10%, so 2.5M gains 250K. The purchase below must grant that
    // same sum, 2,750,000 chips, and 250 points.
    Save().Save();
    Wait(0.2);
    EXPECT_THAT(pack2(), testing::StartsWith("2.5M + 250K\n"));
    // The popup that tells of the new level goes first.
    Do("back");
    Wait(1.5);
    Do("tap Buy:blackjack.chips2");
    Wait(1.5);
    EXPECT_EQ(Balance(), 2'750'000);
    EXPECT_EQ(Saved<int64_t>("VipPoints"), 5'250);
    Do("back");
    Wait(1.5);

    // The rules pack goes from the strip as soon as it is bought.
    Do("tap Buy:blackjack.rules1");
    Wait(0.5);
    EXPECT_TRUE(Save().RulesBlackjack);
    EXPECT_FALSE(CanPress("Buy:blackjack.rules1"));

    Do("tap Buy:blackjack.noads");
    Wait(0.5);
    EXPECT_FALSE(Save().Ads);
}

TEST_F(Shop, ASaleRibbonEndsWithItsSale) {
    OpenIn({});
    Zelmor::Sdk::IAPItem& pack = *Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey("blackjack.chips2");
    // The sale lasts one hour by the game's clock, and the test later skips two, so it runs out
    // while the shop is closed.
    pack.SetSaleActiveItem("blackjack.chips2.sale1", Engine::Services().clock.UtcNow() + std::chrono::hours(1));
    Do("tap Shop");
    Wait(1.5);
    Game::OfferCard& card = *Manager().ListOfOfferCards.at(3);
    EXPECT_TRUE(card.TopSaleIndicator->IsActive());
    EXPECT_EQ(card.TextOnSaleIndicator->Plain(), "Sale");

    Do("tap Close");
    Wait(1);
    PassTime(2 * 3'600);
    Do("tap Shop");
    Wait(1.5);
    EXPECT_FALSE(card.TopSaleIndicator->IsActive());
    // This card's ribbon doesn't hang on the sale that ended, so clearing the ribbons of all cards
    // would fail here.
    EXPECT_TRUE(Manager().ListOfOfferCards.at(8)->TopSaleIndicator->IsActive());
}

TEST_F(Shop, OpensByItselfForAPlayerWhoLeftATableShortOfChips) {
    for (const auto& [chips, opens] : {std::pair{900, true}, std::pair{1'000, false}}) {
        OpenIn({});
        // Written after the lobby is open, then the scene is loaded again, so that entering it
        // sees these values. The limit lies above 900 chips, and 1,000 no longer opens the shop.
        Save().ChipsInGame = chips;
        Save().OutOfChipsPopupIgnored = true;
        Save().Table = 1;
        driver->Game.App.Scenes.Load("Menu");
        Wait(1.5);
        EXPECT_EQ(Manager().ShopContainer->IsActive(), opens) << chips;
    }
}

TEST_F(Shop, AtTheTableThePiggyOpensTheShopUnderTheSharedHeader) {
    Open({"ChipsInGame=10000", "PiggyCollectedAmount=25000", "PiggyBreakCounter=0", "PiggyFreeOpenLeft=2"});
    Do("tap Piggy");
    Wait(1.5);
    ASSERT_TRUE(Manager().ShopContainer->IsActive());
    // The header must be fully opaque at the table too, not merely active.
    EXPECT_EQ(Manager().Profile->Get<Engine::CanvasGroup>()->Alpha, 1);
    Do("tap BreakPiggy");
    Wait(1.5);
    // With no earlier break the bank pays in full: 10,000 + 25,000.
    EXPECT_EQ(Balance(), 35'000);
    // The seat shows the new balance too.
    EXPECT_THAT(Dealer().ListOfPlayersOnTable.front()->ChipsAtTableText->Plain(), testing::HasSubstr("35"));

    Do("tap Close");
    Wait(1);
    EXPECT_FALSE(Manager().ShopContainer->IsActive());
    // At the table the header belongs to the open shop and must go with it.
    EXPECT_FALSE(Manager().Profile->IsActive());
}

TEST_F(Shop, AtTheTableTheHeaderOverTheShopFollowsTheRoundBehindIt) {
    Open({"ChipsInGame=10000"});
    // The bet of 1,000 leaves the balance at once, so the header shows 9K. The blackjack returns
    // the bet and pays 3 to 2: 9,000 + 1,000 + 1,500 = 11,500.
    Deal(1'000, "11 10 10 7");
    Do("tap Piggy");
    Wait(1);
    Game::Profile& header = *Manager().Profile->Get<Game::Profile>();
    EXPECT_EQ(header.ChipText->Plain(), "9K");
    FinishRound();
    Wait(3);
    ASSERT_EQ(Balance(), 11'500);
    EXPECT_EQ(header.ChipText->Plain(), "11.50K") << "the blackjack's chips have landed on the seat";
}

}  // namespace
