/*
 * Pins the game's arithmetic and formatting rules with tables of inputs and results: VIP levels,
 * the piggy bank, advertisement rewards, blackjack payouts, shortened amounts, chip stacks and the
 * economy's own tables. Some functions take their input as arguments, while others also read the
 * current SaveSystem, so their tests create one and change its fields between calls. Most tables
 * set values on both sides of a threshold, or beyond 32 bits, next to each other.
 */
#include "game/state/GameUtil.h"

#include <numeric>

#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Game;
using namespace Game::GameUtil;
using testing::ElementsAre;
using Rules = Testing::EngineTest;

TEST_F(Rules, VipLevelsBeginAtTheirThresholds) {
    // Thresholds stand beside the value just below them, and a negative total counts as level 0.
    // The last entry, 2^32, would become 0 points if it were cut to 32 bits, and so give level 0
    // instead of 5.
    const std::pair<int64_t, int> cases[] = {{-1, 0},
                                             {1499, 0},
                                             {1500, 1},
                                             {4999, 1},
                                             {5000, 2},
                                             {15'000, 3},
                                             {44'999, 3},
                                             {45'000, 4},
                                             {99'999, 4},
                                             {100'000, 5},
                                             {int64_t{1} << 32, 5}};
    for (const auto& [points, level] : cases) EXPECT_EQ(GetIndexOfVipFromVipPoints(points), level) << points;
    EXPECT_EQ(PointsForNextVip(20'000), 45'000);
    // Past the top threshold there is no next level, so the answer stays at 100'000.
    EXPECT_EQ(PointsForNextVip(250'000), 100'000);
    // 20'000 points are level 3 and 1500 are level 1, which makes two levels between them.
    EXPECT_EQ(GetHowManyVipsIsBetween(20'000, 1500), 2);
    EXPECT_EQ(GetVipPointsFromRank(6), 0);
    EXPECT_EQ(GetVipStringAccordingPoints(100'000), "Red Diamond");
}

TEST_F(Rules, ThePiggyBankGrowsAfterItsFreeBreaks) {
    SaveSystem& save = *Make([](Object& object) { object.Add<SaveSystem>(); }).Get<SaveSystem>();
    // The points stay at 60'000 throughout, so only PiggyBreakCounter, raised after each row,
    // moves the results: the rows stand for zero, one and two breaks.
    for (const auto& [cap, cashback] : {std::pair{25'000, 100}, {250'000, 75}, {12'500'000, 75}}) {
        EXPECT_EQ(GetPiggyCap(60'000), cap);
        EXPECT_EQ(GetPercentilOfCashbackPiggy(60'000), cashback);
        ++save.PiggyBreakCounter;
    }
}

TEST_F(Rules, AdvertisementsPayByThePlayersLevel) {
    SaveSystem& save = *Make([](Object& object) { object.Add<SaveSystem>(); }).Get<SaveSystem>();
    for (const auto& [points, chips, hints] : {std::tuple{0, 2'500, 10}, {15'000, 10'000, 25}, {100'000, 50'000, 35}}) {
        save.VipPoints = points;
        EXPECT_EQ(GetAdsRewardAccordingVip(), chips);
        EXPECT_EQ(GetHintsRewardAccordingVip(), hints);
    }
}

TEST_F(Rules, ABlackjackPaysExactlyAndDropsTheFraction) {
    // Half a chip is dropped, not rounded: 5 at 3 to 2 is 7.5 and pays 7, and 9 at 6 to 5 is 10.8
    // and pays 10. The large stakes catch arithmetic in float, which can't hold such numbers to
    // the unit, and the last one exceeds 32 bits.
    const std::tuple<int64_t, int64_t, int64_t> cases[] = {{5, 7, 6},
                                                           {9, 13, 10},
                                                           {999'999'999, 1'499'999'998, 1'199'999'998},
                                                           {5'000'000'005, 7'500'000'007, 6'000'000'006}};
    for (const auto& [stake, threeToTwo, sixToFive] : cases) {
        EXPECT_EQ(BlackjackWinnings(stake, GameEconomy::BlackjackPayout3to2), threeToTwo);
        EXPECT_EQ(BlackjackWinnings(stake, GameEconomy::BlackjackPayout6to5), sixToFive);
    }
}

TEST_F(Rules, AmountsAreShortenedInTheLanguagesOwnFigures) {
    // Decimals go only when the division leaves nothing: 2000 is "2K", but 1'000'001 keeps the
    // zeros of "1.00M". Negative amounts are grouped but not shortened, and billions are still
    // counted in millions.
    const std::tuple<int64_t, const char*, const char*> cases[] = {{999, "999", "999"},
                                                                   {-5000, "-5,000", "-5,000"},
                                                                   {1500, "1.50K", "1.5K"},
                                                                   {2000, "2K", "2K"},
                                                                   {1'000'001, "1.00M", "1.0M"},
                                                                   {1'000'000'000, "1,000M", "1,000M"},
                                                                   {123'456'780'000, "123,456.78M", "123,456.8M"}};
    for (const auto& [amount, twoDecimals, oneDecimal] : cases) {
        EXPECT_EQ(ThousandAndMilionToKM(amount), twoDecimals);
        EXPECT_EQ(IntToTextShortCut(amount), oneDecimal);
    }
    app.Localisation.SetLanguage("German");
    EXPECT_EQ(ThousandAndMilionToKM(1'234'500'000), "1.234,50M");
}

TEST_F(Rules, AmountsBecomeTheLargestChipsFirst) {
    EXPECT_THAT(GetListOfChipsIndexModCal(2760), ElementsAre(9, 6, 2));
    // The list holds chip indices and repeats one as often as it is needed: the two zeros at the
    // end are the 2 left over from 7'500'002.
    EXPECT_THAT(GetListOfChipsIndexModCal(7'500'002), ElementsAre(18, 17, 17, 16, 0, 0));
    EXPECT_THAT(GetListOfChipsIndexModCal(-7), ElementsAre());
    EXPECT_EQ(GetListOfChipsIndexModCal(3'000'000'000).size(), 60u);
}

TEST_F(Rules, OddInputsGetHarmlessAnswers) {
    // A change from zero has no percentage, so the answer is 0 instead of a division by zero.
    EXPECT_EQ(GetPercentageDif(0, 5), 0);
    EXPECT_EQ(GetPercentageDif(200, 300), 50);
    EXPECT_EQ(GetPercentageDif(0.99f, 2.97f), 200);
    EXPECT_EQ(GetMinBetAtTable(6) + GetMaxBetOnTable(-1), 0);
    EXPECT_EQ(GetSceneManager(), nullptr);

    const Testing::LogCapture log;
    EXPECT_EQ(HexToColor("##77CC00"), Color::Bytes(0x77, 0xcc, 0));
    // With eight digits the first pair is the alpha, so 80 ends up as the last argument of Bytes.
    // The single warning counted below belongs to the malformed "FFF", which falls back to white.
    EXPECT_EQ(HexToColor("#8077CC00"), Color::Bytes(0x77, 0xcc, 0, 0x80));
    EXPECT_EQ(HexToColor("FFF"), White);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1);
}

TEST_F(Rules, TheEconomyAgreesWithItself) {
    using namespace GameEconomy;
    for (const auto& wheel :
         {ListOfWinningChanceWheelBronze, ListOfWinningChanceWheelSilver, ListOfWinningChanceWheelGold}) {
        // The float sums are compared exactly with 100, so a changed chance needs a matching
        // change elsewhere in the same wheel.
        EXPECT_EQ(std::accumulate(wheel.begin(), wheel.end(), 0.f), 100);
    }
    for (int table = 0; table < TableCount; ++table) {
        // The first round asks for table -1, whose minimum must also lie below that of table 0.
        EXPECT_LT(GetMinBetAtTable(table - 1), GetMinBetAtTable(table));
        EXPECT_LT(GetMinBetAtTable(table), GetMaxBetOnTable(table));
    }
    // Compares order as well as names, so a language has the same index in both lists.
    EXPECT_TRUE(std::ranges::equal(app.Localisation.Languages(), ListOfStringLanguage));
}

}  // namespace
