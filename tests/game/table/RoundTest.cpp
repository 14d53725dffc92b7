/*
 * Plays rounds with chosen cards and checks the balance, the texts, the sounds and the saved
 * counters they leave. Most rules are covered by a table of scripts: each one opens a table,
 * queues its cards, makes its presses and compares the net gain. The separate tests cover what a
 * script cannot express, such as very large sums, taps within a few frames of each other, pausing
 * in the middle of a payout and refilling the shoe.
 */
#include "driver/Parse.h"
#include "game/progression/Tutorial.h"
#include "game/table/DealerShoe.h"
#include "game/table/WastePack.h"
#include "support/TableTest.h"

namespace {

using namespace Game;
using nlohmann::json;
using testing::Contains;
using testing::Not;
using Round = Testing::TableTest;

// Switches on the optional moves; scripts without it check that those moves are refused.
const std::vector<std::string> WithRules{"RulesBlackjack=1", "RulesSurrender=1", "RulesDoubleAfterSplit=1"};

// One round as data. Cards must be listed exactly as the round consumes them, because the test
// fails if any is left over.
struct Script {
    const char* name;
    int64_t bet;
    /// Seat, dealer, seat, hole card, and then as drawn.
    const char* cards;
    // Control names separated by spaces and pressed in order; empty where a natural ends the hand
    // by itself.
    const char* presses;
    // Net of the stake: a win of 100 is 100, not 200, and a surrendered 25 is -12.
    int64_t gain;
    // Cards the dealer holds at Results; 2 means that none was drawn.
    size_t dealersCards;
    // Settings handed to Open; empty keeps the defaults of the fixture.
    std::vector<std::string> sets = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Script.
// Failures then show the name in place of raw bytes.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

class ScriptedRound : public Round, public testing::WithParamInterface<Script> {};

// The balance is read before the bet, so the stake counts in the gain.
TEST_P(ScriptedRound, LeavesTheBalanceRightToTheChip) {
    const Script& script = GetParam();
    Open(script.sets);
    const int64_t before = Balance();
    Deal(script.bet, script.cards);
    EXPECT_EQ(Balance(), before - script.bet);

    for (const std::string_view press : Drive::Words(script.presses)) Play(std::string(press));
    WaitFor(RoundPhase::Results);
    // The dealer's cards have to be counted here, since finishing the round clears the felt.
    EXPECT_EQ(TableState()["dealer"].size(), script.dealersCards);
    FinishRound();
    EXPECT_EQ(Balance() - before, script.gain);
    // A leftover value means that a seat or the dealer drew fewer cards than the script expects,
    // even if the money happens to agree.
    EXPECT_TRUE(driver->Chance.NextValues.empty()) << "cards were left undrawn";
    EXPECT_EQ(TableState()["seats"],
              json::parse(R"([{"position":1,"bot":false,"cards":[],"splitCards":[],"stake":0}])"));
    EXPECT_TRUE(Acting()->Owner().GetAllInChildren<Chip>().empty()) << "chips were left on the felt";
}

// In DoubleWins the seat gets 5 and 6, the dealer 10 and 9; the double draws 9, and 20 beats 19
// for twice 135. Split draws no card itself: in SplitWinsOneAndBustsOne one 8 takes 7 and 10 and
// busts, the other takes an ace for 19 against 18, so the gain is 0. A move refused by the rules
// is followed by Close before play goes on.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedRound,
    testing::Values(
        Script{"Win", 100, "10 10 10 9", "Stand", 100, 2}, Script{"Lose", 100, "10 10 8 9", "Stand", -100, 2},
        Script{"Push", 100, "10 10 9 9", "Stand", 0, 2},
        Script{"BustStopsTheDealer", 100, "10 5 6 5 10", "Hit", -100, 2},
        Script{"DealerBusts", 100, "10 10 2 6 10", "Stand", 100, 3},
        Script{"BlackjackIsTruncated", 25, "11 10 10 9", "", 37, 2},
        Script{"BlackjackAtSixToFive", 25, "11 10 10 9", "", 30, 2, {"RulesPayout=1"}},
        Script{"BlackjackBeatsDrawn21", 100, "11 10 10 5 6", "", 150, 3},
        Script{"BlackjacksPush", 100, "11 11 10 10", "", 0, 2},
        Script{"Drawn21LosesToBlackjack", 100, "5 10 6 11 10", "Hit", -100, 2},
        Script{"Drawn21sPush", 100, "5 10 6 6 10 5", "Hit", 0, 3},
        Script{"AceDropsToOne", 100, "11 10 6 8 10 2", "Hit Hit Stand", 100, 2},
        Script{"DealerHitsSoft17", 100, "10 11 8 6 2", "Stand", -100, 3},
        Script{"DealerStandsOnSoft17ByRule", 100, "10 11 8 6", "Stand", 100, 2, {"RulesDealer=1"}},
        Script{"DealerStandsOnHard17WithAnAce", 100, "10 10 8 6 11", "Stand", 100, 3},
        Script{"DoubleWins", 135, "5 10 6 9 9", "DoubleDown", 270, 2},
        Script{"DoubleAfterHitBusts", 100, "5 10 4 9 5 10", "Hit DoubleDown", -200, 2},
        Script{"DoubleTo21", 100, "5 10 6 9 10", "DoubleDown", 200, 2},
        Script{"SplitWinsOneAndBustsOne", 100, "8 10 8 8 7 10 11", "Split Hit Hit Hit Stand", 0, 2},
        Script{"SplitAcesPayAsBlackjacks", 100, "11 10 11 9 10 10", "Split Hit Hit", 300, 2},
        Script{"FiveAcesFromOneDeck",
               100,
               "11 10 11 7 11 11 11 5",
               "Hit Hit Hit Hit Stand",
               100,
               2,
               {"RulesNumberOfDecks=1"}},
        Script{"SplitOnlyOnce", 100, "8 10 8 9 8 8", "Split Hit Stand Hit Split Stand", -200, 2},
        Script{"DoubleBothSplitHands", 100, "9 10 9 7 10 2 9", "Split DoubleDown Hit DoubleDown", 400, 2, WithRules},
        Script{"NoDoubleAfterSplitWithoutTheRule", 100, "9 10 9 7", "Split DoubleDown Close Stand Stand", -200, 2},
        Script{"SurrenderKeepsTheLargerHalf", 25, "10 10 6 5", "Surrender", -12, 2, WithRules},
        Script{"NoSurrenderAfterAHit", 100, "10 10 2 9 2", "Hit Surrender Stand", -100, 2, WithRules},
        Script{"NoSurrenderWithoutTheRule", 100, "10 10 6 9", "Surrender Close Stand", -100, 2},
        Script{"InsurancePaysOneToOne", 100, "10 11 9 10", "Insurance Stand", -50, 2},
        Script{"InsuranceLostHandWon", 25, "10 11 10 8", "Insurance Stand", 13, 2},
        Script{"InsuranceLostToDrawn21", 100, "10 11 10 5 5", "Insurance Stand", -150, 3},
        Script{"InsuranceWonAfterBust", 100, "10 11 6 10 10", "Insurance Hit", -50, 2},
        Script{"CannotAffordToDoubleSplitOrInsure",
               100,
               "8 11 8 8",
               "DoubleDown Split Insurance Stand",
               -100,
               2,
               {"ChipsInGame=149"}}),
    [](const auto& info) { return info.param.name; });

// The first all-in is held to a billion; doubled and won, it turns five billion into seven, beyond
// 32 bits. The second stakes 999,000,001 on a natural: three halves of it is 1,498,500,001.5, and
// the half chip is dropped. Arithmetic in floats would miss such sums.
TEST_F(Round, ABillionIsPaidExactly) {
    OpenWithBots(0, {"Table=5", "ChipsInGame=5000000000"});
    Play("Chair1");
    Play("AllIn");
    Do("cards 5 10 6 9 10");
    Do("tap Deal");
    Play("DoubleDown");
    EXPECT_EQ(TableState()["seats"][0]["stake"], 2'000'000'000);
    FinishRound();
    EXPECT_EQ(Balance(), 7'000'000'000);

    OpenWithBots(0, {"Table=5", "ChipsInGame=999000001"});
    Play("Chair1");
    Play("AllIn");
    Do("cards 11 10 10 9");
    Play("Deal");
    FinishRound();
    EXPECT_EQ(Balance(), 999'000'001 + 1'498'500'001LL);
}

// The seat goes from ace and 6, 7/17, to 8/18 with a second ace, then to a plain 18 when a 10
// leaves no ace to count as 11.
TEST_F(Round, ShowsValuesResultsAndPlaysItsSounds) {
    Open();
    Deal(100, "11 9 6 10 11 10 10");
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("7/17"));
    // The dealer holds 9 and 10, so 19 may appear only after the hole card is shown.
    EXPECT_THAT(Texts(), Not(Contains("19"))) << "the dealer's total gives the hole card away";
    Play("Hit");
    EXPECT_THAT(Texts(), Contains("8/18"));
    Play("Hit");
    EXPECT_THAT(Texts(), Contains("18"));
    Play("Stand");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"LOSE", "19"}));
    FinishRound();
    EXPECT_THAT(Texts(), Not(Contains("LOSE")));

    Deal(100, "11 9 10 10");
    FinishRound();
    auto& played = driver->Game.Audio.TimesPlayed;
    EXPECT_EQ(played["dealBtn"], 2);
    EXPECT_EQ(played["blackjackVoice"], 1);
    // A natural has its own voice, and the win sound must not play with it.
    EXPECT_EQ(played["win"], 0);
    EXPECT_EQ(driver->Game.Audio.Music, "londonLoop");
    EXPECT_FLOAT_EQ(driver->Game.Audio.MusicVolume, 0.75f);
}

// Seat 0 doubles 5 and 6 and draws 9. The taps that follow, a different control each time round,
// must neither draw a fourth card nor end the turn of seat 1.
TEST_F(Round, AHandEndsOnceHoweverFastTheTaps) {
    Open();
    TakeThreeSeats();
    DealThreeSeats(100, "5 10 11 11 6 10 10 8 9");
    Play("Insurance");
    Do("tap DoubleDown");
    for (int frame = 0; Acting()->IndexOfPosOnTable == 0; ++frame) {
        driver->Game.Tap(std::array{"Stand", "Hit", "DoubleDown", "Split", "LeaveChair0"}[frame % 5]);
        if (TableState()["seats"][0]["cards"].size() == 3) break;
    }
    EXPECT_EQ(TableState()["seats"][0]["cards"], json({5, 6, 9}));
    ASSERT_EQ(TableState()["acting"], 1) << "the next seat was skipped";

    // The last seat holds a natural: it takes no insurance, and further taps on Stand find no hand.
    while (Dealer().Phase() != RoundPhase::Betting) {
        // When Stand cannot be tapped the loop has to advance a frame itself, or the phase would
        // not move on.
        if (!driver->Game.Tap("Stand")) driver->Game.Frame();
        if (Acting() && Acting()->IndexOfPosOnTable == 2) driver->Game.Tap("Insurance");
    }
    // The dealer has 19: the insurance of 50 is lost, the doubled 20 wins 200, the second seat's
    // 20 wins 100 and the natural 150.
    EXPECT_EQ(Balance(), 10'000 - 50 + 200 + 100 + 150);
    EXPECT_EQ(Saved("BlackjackCountRateUs"), 1);
    EXPECT_EQ(Saved("BlackjackCounterStarterPack"), 1);
    EXPECT_EQ(Saved("A_WinSimultaneously"), 1);
    EXPECT_EQ(Saved("A_HandsPlayed"), 4);
    EXPECT_EQ(Saved("A_WinAfterDouble"), 1);
    EXPECT_EQ(Saved("A_InsuranceBet"), 1);
}

// The second tap comes 0.15 seconds after the first, when the other split hand is up. Had it
// counted, the seat's turn would be over and nobody at position 1 would be acting.
TEST_F(Round, ADoubleTapOnStandDoesNotStandTheNextHandToo) {
    Open();
    Deal(100, "8 10 8 7");
    Play("Split");
    Do("tap Stand");
    Wait(0.15);
    Do("tap Stand");
    EXPECT_EQ(TableState()["acting"], 1);
}

// The first loss of 500 lifts 24,300 to 24,800; the second would make 25,300 and is cut to 25,000.
// The profit still records both losses whole.
TEST_F(Round, LostStakesFillThePiggyBankToItsCap) {
    Open({"PiggyCollectedAmount=24300"});
    for (const int expected : {24'800, 25'000}) {
        Deal(500, "10 10 7 10");
        Play("Stand");
        FinishRound();
        EXPECT_EQ(Saved("PiggyCollectedAmount"), expected);
    }
    EXPECT_EQ(Acting()->PlayerProfit, -1000);
}

// Every hand beats the dealer's 17. The first run wins with 19, 18, 20 and 21, and the 18 breaks
// the sequence; the second has no gap and counts once.
TEST_F(Round, CountsWinsOf19Then20Then21) {
    Open();
    const auto win = [&](int second) {
        Deal(5, fmt::format("10 10 {} 7", second));
        // An ace on the 10 is a natural, which leaves no turn to stand on.
        if (second != 11) Play("Stand");
        FinishRound();
    };
    for (const int second : {9, 8, 10, 11}) win(second);
    EXPECT_EQ(Saved("A_WinHandsInRow_19_20_21"), 0);
    for (const int second : {9, 10, 11}) win(second);
    EXPECT_EQ(Saved("A_WinHandsInRow_19_20_21"), 1);
    EXPECT_EQ(Saved("A_Blackjack"), 2);
    EXPECT_EQ(Saved("A_WinAtAllTable"), 0);
}

// The seat's natural meets a dealer who draws to 25. Before Results a pause credits nothing, so
// 9,900 is saved; from then on it saves stake and winnings, 10,150, wherever the chips are. Trying
// it on every frame would expose a moment when they are counted twice or not at all.
TEST_F(Round, PauseSavesWhatIsDecidedAndResumeTakesItBack) {
    Open();
    Deal(100, "11 10 10 5 10");
    // From the dealer's bust to the next round, through every flight, the win is worth the same.
    while (Dealer().Phase() != RoundPhase::Betting) {
        const int64_t before = Balance();
        Do("pause");
        ASSERT_EQ(Balance(), Dealer().Phase() == RoundPhase::Results ? 10'150 : 9'900);
        Do("resume");
        ASSERT_EQ(Balance(), before);
        driver->Game.Frame();
    }
    EXPECT_EQ(Balance(), 10'150);
}

TEST_F(Round, TheShoeIsRefilledAtItsThresholdAndTheTraySwept) {
    Open();
    EXPECT_THAT(Texts(), Contains("249"));

    Open({"RulesNumberOfDecks=1", "RulesReshuffleAfter=20"});
    // A live reference, so each poll below sees the current count; it is taken after the Open that
    // sets the one-deck rule.
    const auto& left = Managers<DealerShoe>().ListOfCardScriptablesTemporary;
    size_t fewestLeft = left.size(), mostInTray = 0;
    for (int round = 0; round < 12; ++round) {
        Deal(5, "");
        // Both extremes are sampled at each poll, as a refill or a sweep between polls of whole
        // rounds would hide them.
        WaitUntil([&] {
            driver->Game.Tap("Stand");
            fewestLeft = std::min(fewestLeft, left.size());
            mostInTray = std::max(mostInTray, Managers<WastePack>().ListOfUsedCards.size());
            return Dealer().Phase() == RoundPhase::Betting;
        });
    }
    EXPECT_EQ(fewestLeft, 11u);
    EXPECT_EQ(mostInTray, 20u);
    // Gives cards still moving time to land; after that, any card object outside the tray is a
    // leftover.
    Wait(2);
    EXPECT_EQ(driver->Game.App.Scenes.Root().GetAllInChildren<Card>().size(),
              Managers<WastePack>().ListOfUsedCards.size());
}

TEST_F(Round, TheTutorialGetsItsScriptedCards) {
    Open();
    // Set before the deal, which queues no cards of its own: 2, 9 and 10 against 8 and 10 must
    // therefore come from the tutorial.
    SaveSystem::Instance->FirstGame = true;
    Deal(250, "");
    Play("Hit");
    EXPECT_EQ(TableState()["seats"][0]["cards"], json({2, 9, 10}));
    EXPECT_EQ(TableState()["dealer"], json({8, 10}));
    EXPECT_EQ(Managers<Tutorial>().CardCount, 3);
}

}  // namespace
