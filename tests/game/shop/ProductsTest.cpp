#include "game/state/SaveSystem.h"
#include "sdk/IAPManager.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"
#include "support/LobbyTest.h"

namespace {

using Game::SaveSystem;

/// What a purchase made at `vip` points changes in the save.
struct Purchase {
    const char* key;
    int64_t vip = 0;
    int64_t chipsGained = 0;
    int64_t vipAfter = 0;
    int goldSpinsGained = 0;
    int piggyOpeningsGained = 0;
    bool rules = false, adsOff = false;
};

// Every product of the catalogue once, and the VIP thresholds of the bonus and the upgrades.
const Purchase Purchases[] = {
    {"blackjack.chips1", 1'449, 1'000'000, 1'549},
    {"blackjack.chips1", 1'499, 1'000'000, 1'599},
    {"blackjack.chips1", 1'500, 1'050'000, 1'600},
    {"blackjack.chips2", 5'000, 2'750'000, 5'250},
    {"blackjack.chips3", 0, 7'500'000, 750},
    {"blackjack.chips4", 15'000, 18'000'000, 16'500},
    {"blackjack.chips5", 45'000, 39'000'000, 48'000},
    {"blackjack.chips6", 0, 75'000'000, 7'500},
    {"blackjack.chips7", 100'000, 280'000'000, 120'000},
    {"blackjack.chips8", 0, 10'000'000, 1'000},
    {"blackjack.vipupgrade1", 0, 0, 1'500},
    {"blackjack.vipupgrade2", 0, 0, 5'000},
    {"blackjack.vipupgrade2", 9'000, 0, 9'000},
    {"blackjack.vipupgrade3", 1'500, 0, 15'000},
    {"blackjack.vipupgrade4", 0, 0, 45'000},
    {"blackjack.vipupgrade5", 0, 0, 100'000},
    {"blackjack.vipupgrade6", 44'999, 0, 45'000},
    {"blackjack.vipupgrade6", 45'000, 0, 100'000},
    {"blackjack.vipupgrade7", 5'000, 0, 100'000},
    {"blackjack.vipupgrade8", 15'000, 0, 100'000},
    {"blackjack.rules1", 0, 0, 0, 0, 0, true},
    {"blackjack.noads", 0, 0, 0, 0, 0, false, true},
    {"blackjack.wheelbundle", 0, 0, 0, 7},
    {"blackjack.starterpack", 4'999, 250'000, 5'000, 0, 2, false, true},
    {"blackjack.starterpack", 6'000, 250'000, 6'000, 0, 2, false, true},
    {"blackjack.golden", 0, 250'000, 5'000},
    {"blackjack.golden", 5'001, 250'000, 5'001},
    {"blackjack.access", 0, 6'000'000, 600},
    {"blackjack.vippack1", 0, 0, 6'000},
    {"blackjack.vippack2", 0, 0, 15'000},
    {"blackjack.vippack3", 100, 0, 40'100},
    // These act through the screen that sells them: the leave-table offer grants its chips itself, the
    // mission strip pays its mission, and the shop breaks the piggy bank, so in the lobby with nothing to
    // pay they only count the purchase; a bought spin turns the gold wheel, which pays when it stops.
    {"blackjack.double1"},
    {"blackjack.double2"},
    {"blackjack.double3"},
    {"blackjack.double4"},
    {"blackjack.double5"},
    {"blackjack.double6"},
    {"blackjack.mission1"},
    {"blackjack.mission2"},
    {"blackjack.mission3"},
    {"blackjack.piggy"},
    {"blackjack.wheel"},
};

class Products : public Testing::LobbyTest {};

TEST_F(Products, EachGrantsWhatItContainsAndCountsThePurchase) {
    OpenLobby({"ChipsInGame=1000"});
    SaveSystem& save = *SaveSystem::Instance;
    std::set<std::string> keys;
    for (const Purchase& purchase : Purchases) {
        keys.insert(purchase.key);
        // One purchase at a time: the last one is over.
        Wait(Zelmor::Sdk::IAPManager::PurchaseSeconds);
        save.VipPoints = purchase.vip;
        save.Ads = true;
        save.RulesBlackjack = false;
        const Game::SavedState before = save;
        driver->Game.Clock.Advance(60);

        Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(purchase.key)->AddProduct();
        const int64_t now = Zelmor::Sdk::Ticks::From(driver->Game.Clock.UtcNow());
        SCOPED_TRACE(testing::Message() << purchase.key << " at " << purchase.vip << " VIP points");
        EXPECT_EQ(save.ChipsInGame - before.ChipsInGame, purchase.chipsGained);
        EXPECT_EQ(save.VipPoints, purchase.vipAfter == 0 ? purchase.vip : purchase.vipAfter);
        EXPECT_EQ(save.GoldWheelFreeSpin - before.GoldWheelFreeSpin, purchase.goldSpinsGained);
        EXPECT_EQ(save.PiggyFreeOpenLeft - before.PiggyFreeOpenLeft, purchase.piggyOpeningsGained);
        EXPECT_EQ(save.RulesBlackjack, purchase.rules);
        EXPECT_EQ(save.Ads, !purchase.adsOff);
        EXPECT_EQ(save.Payer, before.Payer + 1);
        EXPECT_EQ(save.A_BuyIaps, before.A_BuyIaps + 1);
        EXPECT_EQ(save.resetVipDateTicks, now + 720 * Zelmor::Sdk::Ticks::PerHour);
    }
    EXPECT_EQ(keys.size(), 36U);
    // Everything is saved at once.
    Wait(0.1);
    EXPECT_EQ(driver->Save->Get<int32_t>("Payer", 0), static_cast<int32_t>(std::size(Purchases)));
}

}  // namespace
