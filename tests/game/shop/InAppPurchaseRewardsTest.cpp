/*
 * Buys the rules pack through the catalogue and then grants a chip reward directly, checking that
 * both add to the same purchase counts in the live save and that these reach the store.
 */
#include "game/shop/InAppPurchaseRewards.h"

#include "game/state/SaveSystem.h"
#include "sdk/Ticks.h"
#include "support/ServiceGame.h"

namespace {

namespace Ticks = Zelmor::Sdk::Ticks;

TEST(Rewards, TheRulesPackAndTheEndingThatEveryRewardShares) {
    Testing::ServiceGame game;
    ASSERT_TRUE(game.Started());
    Game::SaveSystem& save = *Game::SaveSystem::Instance;
    game.game.App.SetPaused(true);
    game.game.Clock.Advance(3'600);

    // At the table, bought through the catalogue, with no trusted time.
    game.Facade().GetIAPItemByKey("blackjack.rules1")->AddProduct();
    // The period is 720 hours, thirty days, counted from the device's clock after its hour's
    // advance.
    const int64_t periodEnd = Ticks::From(game.game.Clock.UtcNow()) + 720 * Ticks::PerHour;
    EXPECT_TRUE(save.RulesBlackjack);
    EXPECT_EQ(save.Payer, 1);
    EXPECT_EQ(save.A_BuyIaps, 1);
    EXPECT_EQ(save.resetVipDateTicks, periodEnd);

    // A fresh rewards object goes on from 1 to 2, so the counts are held by the save and not by
    // the object.
    Game::InAppPurchaseRewards().RewardChip3();
    EXPECT_EQ(save.Payer, 2);
    EXPECT_EQ(save.A_BuyIaps, 2);
    game.game.App.SetPaused(false);
    game.game.Frame();
    EXPECT_EQ(game.save.Get<int32_t>("Payer", 0), 2);
    EXPECT_EQ(game.save.Get<bool>("RulesBlackjack", false), true);
}

}  // namespace
