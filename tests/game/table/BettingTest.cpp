/*
 * Plays the betting phase through taps and checks the stake against the table's limits, the
 * balance and interruptions. Each test opens a table with chosen saved values, places chips and
 * reads the outcome from the table state, the visible texts and the save. Tests that cut into a
 * movement send bare commands with Do and add their own waits.
 */
#include "support/TableTest.h"

namespace {

using namespace Game;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Bets : public Testing::TableTest {
protected:
    int64_t Stake() { return TableState()["seats"][0]["stake"]; }
};

TEST_F(Bets, KeepToTheTablesLimits) {
    // From Gold up there is no higher-table pack; with the golden pack cooling down, the deal refused below the
    // minimum offers chips for the empty-handed, which the player declines.
    Open({"VipPoints=5000", "GoldenPackCooldown=3000000000000000000"});
    Bet(4);
    Play("Deal");
    EXPECT_THAT(Texts(), Contains("The minimum bet at this table is 5"));
    Do("back");
    Wait(1);
    EXPECT_EQ(Dealer().Phase(), RoundPhase::Betting);
    EXPECT_EQ(driver->Game.Device.Vibrations, 1);

    // The 996 joins the 4 already placed, and the 1,000 is held as one chip. Doubling it reaches
    // the maximum of 2,000 exactly.
    Bet(996);
    EXPECT_THAT(Denominations(Acting()->MainHand->ListOfCurrentlyBetChip), testing::ElementsAre(8));
    Play("DoubleBet");
    EXPECT_EQ(Stake(), 2000);
    for (const char* refused : {"Chip0", "DoubleBet", "AllIn"}) Play(refused);
    EXPECT_THAT(Texts(), Contains("The maximum bet at this table is 2K"));
    EXPECT_EQ(Stake(), 2000);
    EXPECT_EQ(Balance(), 8000);
    EXPECT_EQ(SaveSystem::Instance->CounterToHigherTablePack, 2);
    for (int i = 0; i < 4; ++i) Do("tap Chip0");
    EXPECT_EQ(SaveSystem::Instance->CounterToHigherTablePack, 0);
}

TEST_F(Bets, KeepToTheBalance) {
    // The golden pack cools down, so a refused bet offers chips for the empty-handed, which the player declines.
    Open({"ChipsInGame=1337", "Vibration=false", "GoldenPackCooldown=3000000000000000000"});
    // Of 1,337 chips 337 remain, too few for Chip7 or for another 1,000.
    Bet(1000);
    for (const char* refused : {"Chip7", "DoubleBet"}) {
        Play(refused);
        EXPECT_THAT(Texts(), Contains("You don't have enough chips")) << refused;
        if (CanPress("WatchAd")) {
            Do("back");
            Wait(1);
        }
    }
    EXPECT_EQ(driver->Game.Device.Vibrations, 0);
    Play("AllIn");
    EXPECT_EQ(Stake(), 1337);
    EXPECT_EQ(Balance(), 0);
    // Gives the earlier refusals time to fade, so a text still showing would come from going all
    // in.
    Wait(3);
    EXPECT_THAT(Texts(), Not(Contains("You don't have enough chips")));
}

TEST_F(Bets, AClearedChipIsCreditedOnceWhateverInterrupts) {
    Open();
    Bet(535);
    Do("pause");
    EXPECT_EQ(Balance(), 10'000);
    Do("resume");
    EXPECT_EQ(Balance(), 9'465);

    Do("tap Clear");
    Do("tap Chip5");
    // The pause falls while the cleared chips are still on their way; crediting them both now and
    // on arrival would exceed 10,000.
    Do("pause");
    EXPECT_EQ(Balance(), 10'000);
    Do("resume");
    Wait(1);
    EXPECT_EQ(Balance(), 10'000);
    EXPECT_EQ(Stake(), 0);
}

// The next seat bets at once, and the second half of the tap must not land on its empty stake.
TEST_F(Bets, ADoubleTapOnDealDealsOnce) {
    Open();
    Do("tap Chair2");
    Deal(5, "10 10 10 10");
    Play("Stand");
    FinishRound();

    Bet(100);
    Do("tap Deal");
    Do("tap Deal");
    Wait(1.5);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("minimum bet"))));
    ASSERT_FALSE(SaveSystem::Instance->GoldenPackSpawned);
    ASSERT_EQ(Acting(), Dealer().ListOfPlayersOnTableRound.at(1));
    EXPECT_FALSE(Acting()->MadeDeal);

    // The second seat must still be able to deal on its own tap.
    Bet(100);
    Do("tap Deal");
    WaitFor(RoundPhase::Turns);
}

TEST_F(Bets, RepeatReplacesTheStakeAndTakesNoChipsMeanwhile) {
    Open({"ChipsInGame=600"});
    Deal(500, "10 10 10 10");
    Play("Stand");
    // The 500 came back on a 20 to 20 tie. Repeat must return this 100 before it takes 500, which
    // leaves 600 - 500 = 100, and the Chip7 taps must add nothing.
    Bet(100);
    Do("tap Repeat");
    for (int i = 0; i < 20; ++i) Do("tap Chip7");
    Wait(1);
    EXPECT_EQ(Stake(), 500);
    EXPECT_EQ(Balance(), 100);
}

TEST_F(Bets, AutoRepeatPlacesTheLastBetButDoesNotDeal) {
    Open({"AutoRepeatBet=true"});
    Deal(35, "10 10 10 10");
    Play("Stand");
    FinishRound();
    Wait(5);
    EXPECT_EQ(Stake(), 35);
    EXPECT_EQ(Dealer().Phase(), RoundPhase::Betting);
}

TEST_F(Bets, TheRackOffersEachTablesChips) {
    // Table number and highest chip on its rack: table 2 shows Chip14 but no Chip15.
    for (const auto& [table, largest] : {std::pair{0, 8}, {2, 14}, {4, 18}}) {
        Open({fmt::format("Table={}", table), "ChipsInGame=10000000"});
        EXPECT_TRUE(CanPress("Chip0") && CanPress("AllIn") && CanPress(fmt::format("Chip{}", largest))) << table;
        EXPECT_FALSE(CanPress(fmt::format("Chip{}", largest + 1)) || CanPress("Hit") || CanPress("Insurance")) << table;
    }
}

}  // namespace
