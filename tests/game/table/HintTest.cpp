/*
 * Checks the play that the Hint button lights up, how hints are spent and earned, the chart of the
 * strategy tables, and the refusal of damaged table data. The hand tests open a table under given
 * house rules, stack the cards, press through to a decision and read the glowing button from the
 * table state. The chart test compares every cell with what Hint answers for a hand of that row,
 * so the two cannot drift apart unnoticed. The data test spoils one detail of strategy.json at a
 * time and expects a StartupError naming the file and the fault.
 */
#include "desktop/Folders.h"
#include "driver/Parse.h"
#include "engine/text/Text.h"
#include "game/services/HouseAdNetwork.h"
#include "game/state/GameEconomy.h"
#include "game/state/WorldTime.h"
#include "game/table/BasicStrategyManager.h"
#include "game/table/Hint.h"
#include "platform/StartupError.h"
#include "sdk/ZelmManager.h"
#include "support/Files.h"
#include "support/TableTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Game;
using nlohmann::json;
using testing::Contains;
using testing::Not;

const std::vector<std::string> WithSurrender{"RulesBlackjack=1", "RulesSurrender=1"};

// Takes the list by value, so a shared constant such as WithSurrender is not changed by the
// additions.
std::vector<std::string> With(std::vector<std::string> sets, std::initializer_list<std::string> more) {
    sets.insert(sets.end(), more);
    return sets;
}

// The plus sign turns the bool into an int, so that it is written as 0 or 1: Rules(6, true) gives
// RulesNumberOfDecks=6 and RulesDealer=1.
std::vector<std::string> Rules(int decks, bool dealerStands, std::vector<std::string> more = {}) {
    return With(std::move(more),
                {fmt::format("RulesNumberOfDecks={}", decks), fmt::format("RulesDealer={}", +dealerStands)});
}

class Hints : public Testing::TableTest {
protected:
    json Glow() { return TableState()["glow"]; }
    int64_t HintsLeft() { return Saved<int64_t>("Hints"); }
    // Looks the advertisement up by name under the persistent root, so it is found whichever scene
    // is loaded.
    bool AdShowing() { return driver->Game.App.Scenes.PersistentRoot().Find("HouseAd") != nullptr; }
    Zelmor::Sdk::AdsManager& Ads() { return Zelmor::Sdk::ZelmManager::I->AdsManager(); }
    /// Once the playing panel is in, and ready for a double tap.
    void TapHint(int taps = 1) {
        WaitUntil([&] { return CanPress("Hint"); });
        // The taps follow each other without a wait, so two of them fall on the same decision
        // before the game has settled.
        for (int tap = 0; tap < taps; ++tap) Do("tap Hint");
        Wait(0.3);
    }
};

// One hand and the play expected to glow. Cards "10 10 6 7" give the seat 10 and 6 and the dealer
// 10 with 7 in the hole, which is hard 16 against a ten. An ace is written as 11.
struct Case {
    const char* name;
    std::vector<std::string> sets;
    /// Seat, dealer, seat, hole card, and then as drawn.
    const char* cards;
    /// Before the hint.
    const char* presses;
    const char* glow;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class Advice : public Hints, public testing::WithParamInterface<Case> {};

TEST_P(Advice, LightsThePlayOfTheStrategyTables) {
    const Case& test = GetParam();
    Open(test.sets);
    Deal(100, test.cards);
    // Presses lead to the decision under test: with "10 10 2 7 4", Hit turns 12 into a 16 of three
    // cards, for which Hit is expected even though surrender is on.
    for (const std::string_view press : Drive::Words(test.presses)) Play(std::string(press));
    TapHint();
    EXPECT_EQ(Glow(), test.glow);
    // Exactly one hint is gone, whichever play was advised.
    EXPECT_EQ(HintsLeft(), GameEconomy::HintsStartAmount - 1);
}

// Some hands hang on how they were reached. "11 3 6 7 10" starts as ace and six, and the ten makes
// it a hard 17, which stands. "8 6 8 7 3" splits the eights and draws a three: that 11 doubles
// only with the rule for doubling after a split, and hits otherwise. The case names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hands, Advice,
    testing::Values(
        Case{"Hard16AgainstTenHitsWithoutTheRule", Rules(8, false), "10 10 6 7", "", "Hit"},
        Case{"Hard16AgainstTenSurrenders", Rules(6, false, WithSurrender), "10 10 6 7", "", "Surrender"},
        Case{"Hard16AfterAHitHits", Rules(8, false, WithSurrender), "10 10 2 7 4", "Hit", "Hit"},
        Case{"Hard17AgainstAnAceSurrendersWhereTheDealerHits", Rules(8, false, WithSurrender), "10 11 7 6", "",
             "Surrender"},
        Case{"Hard17AgainstAnAceSurrendersWhereTheDealerStandsToo", Rules(8, true, WithSurrender), "10 11 7 6", "",
             "Surrender"},
        Case{"Hard17AgainstAnAceStandsWithoutTheRule", Rules(8, true), "10 11 7 6", "", "Stand"},
        Case{"Hard19IsNotTold17sSurrender", Rules(8, false, WithSurrender), "10 11 9 6", "", "Stand"},
        Case{"Hard11AgainstAnAceHitsAtSixDecksStanding", Rules(6, true), "7 11 4 6", "", "Hit"},
        // The dealer's blackjack, unseen until the end, would take the doubled stake.
        Case{"Hard11AgainstAnAceHitsUnderTheShippedRules", {}, "7 11 4 6", "", "Hit"},
        Case{"Hard11AgainstAnAceHitsAtOneDeck", Rules(1, false), "7 11 4 6", "", "Hit"},
        Case{"Hard11AgainstNineDoubles", Rules(8, false), "7 9 4 6", "", "DoubleDown"},
        Case{"Hard10AgainstNineDoublesAtOneDeck", Rules(1, false), "6 9 4 6", "", "DoubleDown"},
        Case{"Hard9AgainstTwoHitsAtFourDecks", Rules(4, false), "5 2 4 6", "", "Hit"},
        // A hand may double later, on 11 after a three.
        Case{"Hard8AgainstSixHitsAtOneDeck", Rules(1, true), "5 6 3 6", "", "Hit"},
        Case{"Hard7AgainstAnAceSurrendersAtOneDeck", Rules(1, false, WithSurrender), "4 11 3 6", "", "Surrender"},
        Case{"Hard5AgainstFiveHitsAtOneDeck", Rules(1, true), "2 5 3 6", "", "Hit"},
        Case{"AceSixTenIsHard17", Rules(8, false), "11 3 6 7 10", "Hit", "Stand"},
        Case{"Soft18AgainstTwoDoublesWhereTheDealerHits", Rules(2, false), "11 2 7 6", "", "DoubleDown"},
        Case{"Soft18AgainstTwoStandsWhereTheDealerStands", Rules(2, true), "11 2 7 6", "", "Stand"},
        Case{"Soft18AgainstAnAceStandsAtOneDeckStanding", Rules(1, true), "11 11 7 6", "", "Stand"},
        Case{"Soft13AgainstFourHitsAtEightDecks", Rules(8, false), "11 4 2 6", "", "Hit"},
        Case{"Soft13AgainstFiveDoublesAtOneDeck", Rules(1, false), "11 5 2 6", "", "DoubleDown"},
        Case{"EightsAgainstAnAceSurrender", Rules(8, false, WithSurrender), "8 11 8 6", "", "Surrender"},
        Case{"EightsAgainstAnAceHitWithoutTheRule", {}, "8 11 8 6", "", "Hit"},
        Case{"EightsAgainstAnAceHitAtOneDeck", Rules(1, true), "8 11 8 6", "", "Hit"},
        Case{"EightsAgainstNineSplit", Rules(8, false), "8 9 8 6", "", "Split"},
        Case{"SixesHaveTheirOwnRow", Rules(8, false), "6 2 6 7", "", "Hit"},
        Case{"SixesAgainstTwoSplitAtTwoDecks", Rules(2, false), "6 2 6 7", "", "Split"},
        Case{"AcesSplit", Rules(8, false), "11 6 11 7", "", "Split"},
        Case{"TwoTensStand", Rules(8, false), "10 6 10 7", "", "Stand"},
        Case{"FoursAgainstFiveHitAtOneDeck", Rules(1, false), "4 5 4 6", "", "Hit"},
        Case{"SevensAgainstTenSurrenderAtOneDeck", Rules(1, false, WithSurrender), "7 10 7 6", "", "Surrender"},
        Case{"SevensAgainstTenStandWithoutTheRule", Rules(1, false), "7 10 7 6", "", "Stand"},
        Case{"APairOnASplitSeatCountsAsItsTotal", Rules(8, false), "8 6 8 7 8", "Split Hit", "Stand"},
        Case{"NoDoubleOnASplitSeatWithoutTheRule", Rules(8, false), "8 6 8 7 3", "Split Hit", "Hit"},
        Case{"DoubleOnASplitSeatWithTheRule", Rules(8, false, {"RulesBlackjack=1", "RulesDoubleAfterSplit=1"}),
             "8 6 8 7 3", "Split Hit", "DoubleDown"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Hints, AreSpentOncePerOpenDecisionAndEndWithTheHand) {
    Open();
    Bet(100);
    EXPECT_FALSE(CanPress("Hint"));
    // Calls the handler directly, since the button cannot be pressed yet: the handler itself has
    // to refuse before a card is dealt.
    Managers<Betting>().HintButton();
    EXPECT_EQ(HintsLeft(), 10) << "a hint was spent before any card";

    // The seat gets 10 and 2 against a 7. The first hit brings a 3 for 15, and the second a 9 for
    // 24, which ends the hand.
    Do("cards 10 7 2 9 3 9");
    Do("tap Deal");
    WaitFor(RoundPhase::Turns);
    // Two taps on one decision cost a single hint, so 10 becomes 9 and not 8.
    TapHint(2);
    EXPECT_EQ(Glow(), "Hit");
    EXPECT_EQ(HintsLeft(), 9);

    // Playing puts the glow out and opens a new decision, and the next hint is paid for again.
    Play("Hit");
    EXPECT_EQ(Glow(), nullptr);
    TapHint();
    EXPECT_EQ(Glow(), "Hit") << "12 against a 7";
    EXPECT_EQ(HintsLeft(), 8);
    Play("Hit");
    FinishRound();
    EXPECT_EQ(Glow(), nullptr);
    EXPECT_EQ(HintsLeft(), 8);
}

TEST_F(Hints, GoOutWhenTheTurnTimerEndsTheHandAndAreNotOfferedForAdsAtAMultiPlayerTable) {
    OpenWithBots(0, {"Table=1"});
    Play("Chair1");
    Deal(1000, "10 10 6 7");
    TapHint();
    EXPECT_EQ(Glow(), "Hit");
    // One second beyond the turn timer with no play made, so the timer ends the hand while the
    // hint still glows.
    Wait(GameEconomy::MultiplayerTimer + 1);
    EXPECT_EQ(Glow(), nullptr);
    FinishRound();

    SaveSystem::Instance->Hints = 0;
    Deal(1000, "10 10 6 7");
    // With an advertisement ready, its absence after the tap can only come from the kind of table.
    WaitUntil([&] { return Ads().IsRewardedReady(); });
    TapHint();
    EXPECT_FALSE(AdShowing());
    EXPECT_THAT(Texts(), Contains("No hints left"));
    EXPECT_EQ(Glow(), nullptr);
}

TEST_F(Hints, ComeByVipLevelForAnAdvertisementWatchedToTheEndAtMostEveryFiveMinutes) {
    // Points the player has seen already, so that no VIP popup covers the table.
    const int64_t platinum = GameUtil::GetVipPointsFromRank(3);
    Open({"Hints=0", fmt::format("VipPoints={}", platinum), fmt::format("LastVipIndex={}", platinum)});
    // The fifth card is for the hit further down: 16 and 3 make 19, so the hand stays open and the
    // hint button with it.
    Deal(100, "10 10 6 7 3");
    WaitUntil([&] { return Ads().IsRewardedReady(); });
    TapHint();
    ASSERT_TRUE(AdShowing());
    // Two seconds are less than the countdown, so closing now earns nothing and must not start the
    // lock either.
    Wait(2);
    Do("tap Close");
    // The next tap needs the moment in which no advertisement is loaded; with one ready, it would
    // open instead.
    ASSERT_FALSE(Ads().IsRewardedReady());
    TapHint();
    EXPECT_FALSE(AdShowing());
    EXPECT_THAT(Texts(), Not(Contains("No ad is ready. Try again soon."))) << "only the lock has its word";
    Wait(1);
    EXPECT_EQ(HintsLeft(), 0) << "closed early";
    EXPECT_EQ(Saved<int64_t>("AdsRwHint"), 0);

    WaitUntil([&] { return Ads().IsRewardedReady(); });
    TapHint();
    // Half a second past the countdown, the advertisement counts as watched and closing it pays 25
    // hints at this VIP level.
    Wait(HouseAdNetwork::Countdown + 0.5);
    Do("tap Close");
    Wait(1.5);
    EXPECT_EQ(HintsLeft(), 25);
    EXPECT_EQ(Glow(), nullptr) << "the reward spent a hint by itself";
    EXPECT_THAT(Texts(), Contains("25"));
    EXPECT_GT(Saved<int64_t>("AdsRwHint"), 0);

    // The reward only fills the count. This tap spends the first of the 25 and leaves 24.
    TapHint();
    EXPECT_EQ(Glow(), "Hit");
    EXPECT_EQ(HintsLeft(), 24);

    SaveSystem::Instance->Hints = 0;
    Play("Hit");
    // Waiting for a loaded advertisement leaves the time lock as the only reason to refuse.
    WaitUntil([&] { return Ads().IsRewardedReady(); });
    TapHint();
    EXPECT_FALSE(AdShowing()) << "within five minutes of the last";
    EXPECT_THAT(Texts(), Contains("No ad is ready. Try again soon."));
    // Moves the clock one second beyond the lock, counted in seconds.
    Do(fmt::format("clock {}", 60 * WorldTime::HintAdMinutes + 1));
    TapHint();
    EXPECT_TRUE(AdShowing());
}

/// The chart and the hint read one set of tables.
class Chart : public Hints {
protected:
    BasicStrategyManager& Manager() { return Managers<BasicStrategyManager>(); }

    /// A hand that the row answers.
    static Hint::Values HandOf(BasicStrategyScriptable::Hands hands, int total) {
        switch (hands) {
            case BasicStrategyScriptable::Hard:
                // The two cards differ, so that the hand is not looked up as a pair: 16 becomes 10
                // and 6, and 11 becomes 8 and 3.
                return total >= 12 ? Hint::Values{10, total - 10} : Hint::Values{total - 3, 3};
            case BasicStrategyScriptable::Soft: return {CardScriptable::Ace, total - CardScriptable::Ace};
            // The row's total is the sum of both cards, so 12 stands for a pair of sixes.
            case BasicStrategyScriptable::Pairs: return {total / 2, total / 2};
        }
        return {};
    }
};

TEST_F(Chart, OpensOnTheCurrentRulesAndAgreesWithTheHintInEveryCell) {
    struct Rule {
        int decks;
        bool dealerStands;
        const char* caption;
    };
    // Four, six and eight decks share their tables, so 8 and 6 decks stand for that group.
    // Together with two decks and one, each under both dealer rules, these six cases reach every
    // set of tables.
    for (const auto& [decks, dealerStands, caption] :
         {Rule{8, false, "8 decks · Dealer hits soft 17"}, Rule{6, true, "6 decks · Dealer stands on soft 17"},
          Rule{2, false, "2 decks · Dealer hits soft 17"}, Rule{2, true, "2 decks · Dealer stands on soft 17"},
          Rule{1, false, "1 deck · Dealer hits soft 17"}, Rule{1, true, "1 deck · Dealer stands on soft 17"}}) {
        SCOPED_TRACE(caption);
        Open(Rules(decks, dealerStands));
        Play("Strategy");
        EXPECT_THAT(driver->Game.Controls(), testing::IsSupersetOf({"Close", "StrategySoft", "StrategyPairs"}));
        // The open chart has to keep the table's own controls out of reach.
        EXPECT_THAT(driver->Game.Controls(), Not(Contains("Deal")));
        EXPECT_THAT(Texts(), testing::IsSupersetOf({caption, "Hard hands", "18+", "8"}));
        EXPECT_EQ(Manager().OpenTab(), 0);

        for (int hands = BasicStrategyScriptable::Hard; hands <= BasicStrategyScriptable::Pairs; ++hands) {
            const auto kind = static_cast<BasicStrategyScriptable::Hands>(hands);
            const std::vector<int> totals = BasicStrategyScriptable::RowTotalsOf(kind);
            for (size_t row = 0; row < totals.size(); ++row) {
                for (int column = 0; column < BasicStrategyScriptable::Columns; ++column) {
                    // Columns count from 0 and the dealer's cards from 2, so column 0 is a two and
                    // column 9 an ace, counted as 11.
                    const Hint::cell advised = Hint::CellFor(HandOf(kind, totals[row]), column + 2, false);
                    EXPECT_EQ(Manager().CellShown(kind, row, column), advised) << hands << " " << totals[row];
                    // Checks the drawn label as well: a right value with a wrong label would still
                    // mislead the player.
                    EXPECT_EQ(Manager().Cells[hands][row][column].label->Plain(),
                              Manager().ListOfCellSprites[static_cast<size_t>(advised)].label);
                }
            }
        }
        Play("StrategyPairs");
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"A,A", "10,10", "6,6"}));
        EXPECT_THAT(Texts(), Not(Contains("18+")));
        Play("Close");
        EXPECT_TRUE(CanPress("Deal"));
    }
    Play("Strategy");
    for (const char* tab : {"StrategyHard", "StrategySoft", "StrategyPairs"}) {
        Play(tab);
        ExpectCleanTexts(tab);
    }
    Do("back");
    Wait(1);
    EXPECT_TRUE(CanPress("Deal")) << "the back key left the chart open";
}

TEST(StrategyTables, AreRefusedWhenTheyBreakTheRules) {
    struct Damage {
        const char* complaint;
        std::function<void(json&)> damage;
    };
    // Each case pairs a part of the message with the damage that should cause it. Rows run
    // downwards from 18+, so erasing index 3 of the first table removes 15. Renaming the second
    // table to Hard repeats the key of the first, and erasing index 9 leaves nine of ten cells.
    const Damage cases[] = {
        {"the Soft table for 2 decks, S17 is missing", [](json& data) { data["Tables"].erase(10); }},
        {"the Hard table for 4, 6, 8 decks, H17 is given twice",
         [](json& data) { data["Tables"][1]["Hands"] = "Hard"; }},
        {"has no row 15", [](json& data) { data["Tables"][0]["Rows"].erase(3); }},
        {"must have the rows",
         [](json& data) { std::swap(data["Tables"][4]["Rows"][0], data["Tables"][4]["Rows"][1]); }},
        {"has a row that no hand reaches",
         [](json& data) { data["Tables"][2]["Rows"].push_back(data["Tables"][2]["Rows"][0]); }},
        {"expected 10 cells", [](json& data) { data["Tables"][5]["Rows"][2]["Cells"].erase(9); }},
        {"\"Xx\" is not a cell", [](json& data) { data["Tables"][7]["Rows"][1]["Cells"][3] = "Xx"; }},
        {"Decks [3] is not", [](json& data) { data["Tables"][0]["Decks"] = json::array({3}); }},
        {"\"H16\" is not a dealer's rule", [](json& data) { data["Tables"][0]["Dealer"] = "H16"; }},
    };
    const std::filesystem::path shipped = Desktop::Folders::Resources() / "data/strategy.json";
    for (const auto& [complaint, damage] : cases) {
        const Testing::TemporaryFolder folder;
        // Parsed anew for each case, so that damages do not add up. The shipped file is only read,
        // and the spoilt copy goes to a temporary folder.
        json data = json::parse(Testing::ReadFile(shipped));
        damage(data);
        Testing::WriteFile(folder.Path() / "strategy.json", data.dump());
        EXPECT_THAT([&] { BasicStrategyScriptable::ReadList(folder.Path() / "strategy.json"); },
                    testing::ThrowsMessage<Platform::StartupError>(
                        testing::AllOf(testing::HasSubstr("strategy.json"), testing::HasSubstr(complaint))));
    }

    // The same must hold for a whole start: the driver's constructor has to throw when its
    // resources hold a spoilt table, not only a direct call of ReadList.
    Testing::SpoiltResources resources;
    resources.Spoil("strategy.json");
    EXPECT_THAT([&] { Drive::Driver({.Resources = resources.Path()}); },
                testing::ThrowsMessage<Platform::StartupError>(testing::HasSubstr("strategy.json")));
}

}  // namespace
