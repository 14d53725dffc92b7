/*
 * Changes the house rules through the rules screen and the pay table and checks when a change
 * takes effect, how the rules pack unlocks it and what the back key closes. A change is saved at
 * once, yet the hand being dealt keeps the old rules and the next deal takes up the new ones.
 * RulesBlackjack in the save marks the pack as owned; without it the rule controls refuse and
 * nothing is saved. Results are read from the save, the texts, the controls on offer and the
 * balance.
 */
#include "driver/Parse.h"
#include "engine/ui/CanvasGroup.h"
#include "game/table/DealerShoe.h"
#include "game/table/GameRulesManager.h"
#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Game;
using testing::Contains;
using testing::Not;

// The pay table's offer and the rules screen's buy button share this control name, so what a press
// does depends on which of them is open.
constexpr const char* BuyPack = "Buy:blackjack.rules1";
constexpr const char* Refusal = "Get the rules pack to change the house rules";
// The rules themselves, compared as one snapshot. RulesBlackjack is left out because it tells of
// ownership and not of a rule.
const std::vector<std::string> RuleKeys{"RulesPayout",           "RulesDealer",        "RulesSurrender",
                                        "RulesDoubleAfterSplit", "RulesNumberOfDecks", "RulesReshuffleAfter"};

class HouseRulesTest : public Testing::LobbyTest {
protected:
    /// Through the pay table's way to the rules screen, and back to the table.
    void ChangeAtTheTable(const std::string& taps) {
        // Short waits keep the whole detour within the time a deal takes, which EachRule depends
        // on.
        Do("tap PayTable");
        Wait(0.5);
        Do("tap Rules");
        Wait(0.5);
        for (const std::string_view tap : Drive::Words(taps)) Do(fmt::format("tap {}", tap));
        Do("tap Close");
        Wait(0.5);
    }

    nlohmann::json SavedRules() {
        const nlohmann::json saved = driver->State()["saved"];
        nlohmann::json rules;
        // The saved state is const, and reading an absent key from a const json is undefined, so
        // each of these keys must be present in it.
        for (const std::string& key : RuleKeys) rules[key] = saved[key];
        return rules;
    }
    bool Flag(std::string_view key) { return driver->Save->Get<bool>(key, false); }

    GameRulesManager& Rules() { return Managers<GameRulesManager>(); }
    DealerShoe& Shoe() { return Managers<DealerShoe>(); }
};

// Cards in the order seat, dealer, seat, hole card and then draws; the gain is the net change of
// the balance, negative for a loss.
struct Hand {
    const char* cards;
    const char* presses;
    int64_t gain;
};

struct Change {
    const char* name;
    const char* taps;
    int64_t bet;
    /// The hand being dealt while the change is made, and the next.
    Hand during, next;
    /// The shoe after the next hand: decks, reshuffle percent and cards left; none where the rule is elsewhere.
    std::optional<std::tuple<int, int, size_t>> shoe = {};
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class EachRule : public HouseRulesTest, public testing::WithParamInterface<Change> {};

TEST_P(EachRule, ChangesTheNextHandAndNotTheOneBeingDealt) {
    const Change& change = GetParam();
    Open({"RulesBlackjack=1"});
    const nlohmann::json before = SavedRules();

    int64_t balance = Balance();
    Bet(change.bet);
    Do(fmt::format("cards {}", change.during.cards));
    Do("tap Deal");
    // The cards are still being dealt, so the change lands between the start of this hand and its
    // end.
    ChangeAtTheTable(change.taps);
    EXPECT_NE(SavedRules(), before) << "the change was not saved at once";
    ASSERT_EQ(Dealer().Phase(), RoundPhase::Dealing) << "the change came too late to show anything";
    // The first hand's presses may name a play that the old rules do not offer. In "Surrender
    // Stand" the first press has no effect, and the Stand then loses the full 100.
    for (const std::string_view press : Drive::Words(change.during.presses)) Play(std::string(press));
    FinishRound();
    EXPECT_EQ(Balance() - balance, change.during.gain) << "the hand being dealt";
    // The shoe too keeps its 8 decks and 40 percent until the next deal.
    EXPECT_EQ(Shoe().NumberOfDecks, 8);
    EXPECT_EQ(Shoe().ReshuffleAfter, 40);

    balance = Balance();
    Deal(change.bet, change.next.cards);
    for (const std::string_view press : Drive::Words(change.next.presses)) Play(std::string(press));
    FinishRound();
    EXPECT_EQ(Balance() - balance, change.next.gain) << "the next hand";
    if (change.shoe) {
        const auto [decks, percent, left] = *change.shoe;
        EXPECT_EQ(Shoe().NumberOfDecks, decks);
        EXPECT_EQ(Shoe().ReshuffleAfter, percent);
        EXPECT_EQ(Shoe().ListOfCardScriptablesTemporary.size(), left);
    }
}

// A blackjack on 25 pays 37 at 3 to 2, the half chip being dropped, and 30 at 6 to 5. The dealer's
// ace and six beat 18 only if he draws the 2 for 19. With doubling after a split, the nines become
// 19 and 20 against 17 and win 200 each. One deck less four cards leaves 48, and eight full decks
// hold 416.
INSTANTIATE_TEST_SUITE_P(
    HouseRules, EachRule,
    testing::Values(
        Change{"BlackjackPaysSixToFive", "RulePayout", 25, {"11 10 10 9", "", 37}, {"11 10 10 9", "", 30}},
        Change{"DealerStandsOnSoft17", "RuleDealer", 100, {"10 11 8 6 2", "Stand", -100}, {"10 11 8 6", "Stand", 100}},
        Change{"SurrenderIsOffered",
               "RuleSurrender",
               100,
               {"10 10 6 9", "Surrender Stand", -100},
               {"10 10 6 9", "Surrender", -50}},
        Change{"DoubleAfterSplit",
               "RuleDoubleAfterSplit",
               100,
               {"9 10 9 7", "Split DoubleDown Stand Stand", -200},
               {"9 10 9 7 10 2 9", "Split DoubleDown Hit DoubleDown", 400}},
        // A fresh shoe of one deck, four cards down.
        Change{"OneDeck", "Decks1", 100, {"10 10 10 9", "Stand", 100}, {"10 10 10 9", "Stand", 100}, {{1, 40, 48}}},
        // Every draw leaves no more than the whole shoe, so each is followed by a fresh one.
        Change{"ReshuffleAtAFullShoe",
               "Reshuffle100",
               100,
               {"10 10 10 9", "Stand", 100},
               {"10 10 10 9", "Stand", 100},
               {{8, 100, 416}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(HouseRulesTest, TheFeltAndThePayTableFollowTheRulesOfTheNextHand) {
    Open({"RulesBlackjack=1"});
    Do("tap PayTable");
    Wait(0.5);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"3 to 2", "Off"}));
    EXPECT_FALSE(CanPress(BuyPack)) << "the pack is owned";
    Do("tap Close");
    Wait(0.5);

    ChangeAtTheTable("RulePayout RuleDealer RuleSurrender");
    EXPECT_THAT(Texts(), Contains("BLACKJACK PAYS 3 TO 2")) << "the felt tells of the hand being played";
    // The deal is what carries the new rules onto the felt; until then it shows those of the hand
    // before.
    Deal(100, "10 10 10 9");
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({"BLACKJACK PAYS 6 TO 5", "DEALER MUST DRAW TO 16 AND STAND ON ALL 17S"}));
    Play("PayTable");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"6 to 5", "1 to 1", "Bet returned", "Half the bet back"}));
}

TEST_F(HouseRulesTest, WithoutThePackNoChangeIsSavedAndTheBuyButtonShakes) {
    // Saved rules stay in place without the pack, so a refused tap must neither apply its own
    // value nor reset these.
    OpenLobby({"RulesDealer=1", "RulesNumberOfDecks=2"});
    const nlohmann::json before = SavedRules();
    Play("Rules");
    Do("back");  // the rules pack's offer, over the screen
    Wait(0.6);
    std::vector<std::string> controls{"RulePayout", "RuleDealer", "RuleSurrender", "RuleDoubleAfterSplit"};
    // Names come from the game's own lists, so a choice added there is tried here as well.
    for (const int decks : GameRulesManager::DeckChoices) controls.push_back(fmt::format("Decks{}", decks));
    for (const int percent : GameRulesManager::ReshuffleChoices)
        controls.push_back(fmt::format("Reshuffle{}", percent));
    for (const std::string& control : controls) {
        Do("tap " + control);
        Wait(0.1);
        EXPECT_THAT(Texts(), Contains(Refusal)) << control;
        EXPECT_EQ(SavedRules(), before) << control;
        // Lets the refusal fade, so that the next control has to bring it up by itself.
        Wait(3);
    }
    float widest = 0;
    // The button swings to both sides and passes through rest, so one frame could show no turn.
    // The widest angle over 120 frames tells whether it moves.
    for (int frame = 0; frame < 120; ++frame, driver->Game.Frame()) {
        widest = std::max(widest, std::abs(Rules().BuyBtn->Rotation));
    }
    EXPECT_GT(widest, 1) << "the buy button keeps still";
    EXPECT_TRUE(CanPress(BuyPack));
}

TEST_F(HouseRulesTest, ThePackBoughtOnTheScreenUnlocksItAtOnceAndForGood) {
    // Both visits to the lobby use this one folder, so the second starts from what the first
    // saved.
    const Testing::TemporaryFolder folder;
    const auto openLobby = [&] {
        OpenLobbyIn(folder.Path());
        Play("Rules");
        // The offer comes up only while the pack is not owned. Afterwards the same key would close
        // the rules screen itself.
        if (!Flag("RulesBlackjack")) Do("back");  // the rules pack's offer, over the screen
        Wait(0.6);
    };
    openLobby();
    EXPECT_THAT(Texts(), Contains("Unlock for USD 3.99"));
    EXPECT_TRUE(CanPress("HeaderShop")) << "the profile header is under the screen";
    const int64_t balance = Balance();
    Play(BuyPack);
    EXPECT_TRUE(Flag("RulesBlackjack"));
    EXPECT_EQ(driver->Game.Audio.TimesPlayed["shopBuy"], 1);
    EXPECT_FALSE(CanPress(BuyPack)) << "the buy area is still there";
    EXPECT_EQ(Rules().GreenBackground->Alpha, 0);
    Play("RuleSurrender");
    Play("Decks6");
    EXPECT_THAT(Texts(), Not(Contains(Refusal)));
    EXPECT_TRUE(Flag("RulesSurrender"));
    EXPECT_EQ(Saved("RulesNumberOfDecks"), 6);
    // The pack is paid for in money, so the chips must not change.
    EXPECT_EQ(Balance(), balance);

    openLobby();
    EXPECT_FALSE(CanPress(BuyPack));
    Play("RuleDoubleAfterSplit");
    Play("Decks6");
    EXPECT_THAT(Texts(), Not(Contains(Refusal)));
    EXPECT_TRUE(Flag("RulesDoubleAfterSplit"));
    EXPECT_EQ(Saved("RulesNumberOfDecks"), 6) << "choosing the chosen value again keeps it";
    Play("Close");
    EXPECT_FALSE(Rules().IsOpen());
}

TEST_F(HouseRulesTest, ThePayTableSellsThePackAndTheBackKeyClosesWhatOpenedLast) {
    Open();
    Play("PayTable");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"3 to 2", "USD 3.99"}));
    // The surrender line with its "Off" belongs to an owned pack; before that the price is shown.
    EXPECT_THAT(Texts(), Not(Contains("Off")));
    // The pay table offers the pack, and the offer leads to the rules screen, which sells it.
    Play(BuyPack);
    EXPECT_FALSE(Flag("RulesBlackjack"));
    // The screen waits for the offer to go; the back key in that moment means it does not come at all.
    Do("tap Rules");
    Do("back");
    Wait(1.5);
    EXPECT_FALSE(Rules().IsOpen());
    EXPECT_FALSE(Rules().Profile->IsActive());
    Play(BuyPack);
    Play("Rules");
    EXPECT_TRUE(Rules().IsOpen());
    // The screen brings the profile header along, which shows the balance that a purchase changes.
    EXPECT_EQ(Rules().Profile->Get<Engine::CanvasGroup>()->Alpha, 1);
    // On the rules screen the same control name now buys, where on the pay table it only opened
    // the offer.
    Play(BuyPack);
    EXPECT_TRUE(Flag("RulesBlackjack"));
    // Closes the rules screen alone, and the pay table underneath must already show the purchase.
    Do("back");
    Wait(1);
    EXPECT_FALSE(CanPress(BuyPack)) << "the pay table's offer outlived the purchase";
    EXPECT_THAT(Texts(), Contains("Off"));

    // Opened from the pay table directly and not through the offer, the screen closes to the bare
    // table.
    Play("Rules");
    EXPECT_TRUE(Rules().IsOpen());
    Do("back");
    Wait(1);
    EXPECT_FALSE(Rules().IsOpen());
    EXPECT_FALSE(Rules().Profile->IsActive()) << "the header stayed at the table";
    EXPECT_FALSE(CanPress("Rules")) << "the pay table came back";
    Play("PayTable");
    Do("back");
    Wait(1);
    EXPECT_FALSE(CanPress("Rules"));
    EXPECT_FALSE(CanPress("Resume")) << "one press of the back key closed two things";
}

TEST_F(HouseRulesTest, TheScreenAndThePayTableFitInEveryLanguage) {
    OpenLobby({"RulesDealer=1"}, {1024, 768});
    Play("Rules");
    ExpectCleanTexts("the rules screen");
    // A wide phone shape after the 4 to 3 screen above, now with the pack owned, so the layouts
    // with and without the buy area are both checked.
    Open({"RulesBlackjack=1", "RulesSurrender=1"}, 1, {2340, 1080});
    Play("PayTable");
    ExpectCleanTexts("the pay table");
    Play("Rules");
    ExpectCleanTexts("the rules screen at the table");
}

}  // namespace
