/*
 * Checks how seats are taken, timed out and given up, and what becomes of their stakes. It also
 * covers the bots: how they play, leave, react and get their names. Most tests open a table with a
 * set number of bots, queue cards, act or let game time pass, and then read the balance and the
 * table's state. A stake is refunded before the cards, forfeited while its hand is undecided and
 * paid once it is decided.
 */
#include "engine/ui/Image.h"
#include "game/table/BotController.h"
#include "game/table/NameGeneratorForBot.h"
#include "game/table/Table.h"
#include "support/TableTest.h"

namespace {

using namespace Game;
using nlohmann::json;
using testing::Contains;

class Seats : public Testing::TableTest {
protected:
    // With no bots and one human seat, every timer and turn belongs to that seat.
    void SitAlone() {
        OpenWithBots(0);
        Play("Chair1");
    }

    // The list must not be empty, and the reference is good only while that player stays seated.
    Player& FirstSeat() { return *Dealer().ListOfPlayersOnTable.front(); }
};

// The first seat leaves after dealing and gets 100 back; the third clears its 25 and leaves while
// it is the one betting. Only the middle seat remains, its 50 wins with 20 against 19, and the
// total is 10,050.
TEST_F(Seats, AnExtraSeatIsRefundedBeforeCardsAndPassesTheBettingOn) {
    Open();
    TakeThreeSeats();
    EXPECT_TRUE(CanPress("LeaveChair0") && CanPress("LeaveChair2"));
    EXPECT_FALSE(CanPress("LeaveChair1") || CanPress("Chair0") || CanPress("Chair1"));

    Bet(100);
    Do("tap Deal");
    Bet(50);
    Do("tap Deal");
    Bet(25);
    Do("tap LeaveChair0");
    // Queued before the last seat leaves, because that departure starts the deal.
    Do("cards 10 10 10 9");
    Do("tap Clear");
    Do("tap LeaveChair2");
    EXPECT_EQ(Dealer().Phase(), RoundPhase::Dealing);
    Play("Stand");
    FinishRound();
    EXPECT_EQ(Balance(), 10'050);
    EXPECT_TRUE(CanPress("Chair0") && CanPress("Chair2"));
}

// The split seat walks out and loses both stakes of 100. The middle seat's 20 beats 19 for 100,
// and the natural is paid its 150 although its seat leaves during Results.
TEST_F(Seats, LeavingAfterCardsForfeitsWhatIsUndecidedAndPaysWhatIsDecided) {
    Open();
    TakeThreeSeats();
    DealThreeSeats(100, "8 10 11 10 8 10 10 9");
    Play("Split");
    Play("LeaveChair0");
    EXPECT_EQ(TableState()["acting"], 1);
    Do("tap Stand");
    WaitFor(RoundPhase::Results);
    Do("tap LeaveChair2");
    FinishRound();
    EXPECT_EQ(Saved("A_Blackjack"), 1);
    EXPECT_EQ(Balance(), 10'000 - 200 + 100 + 150);
    EXPECT_EQ(TableState()["seats"].size(), 1u);
}

TEST_F(Seats, NobodyLeavesDuringTheDeal) {
    Open();
    TakeThreeSeats();
    for (int seat = 0; seat < 3; ++seat) {
        Bet(5);
        Do("tap Deal");
    }
    // The third Deal has just started the dealing, so this press must leave all three seats in
    // place.
    Play("LeaveChair2");
    EXPECT_EQ(TableState()["seats"].size(), 3u);
}

// When time runs out, a bet of 1000 is dealt and a turn is stood.
TEST_F(Seats, TheTimerRemindsThenDealsStandsOrUnseats) {
    SitAlone();
    EXPECT_FALSE(CanPress("Chair0") || CanPress("Chair2"));
    Bet(1000);
    Do("cards 10 10 10 9");
    Wait(7);
    EXPECT_EQ(driver->Game.Audio.TimesPlayed["gameplayReminder"], 1);
    EXPECT_EQ(Dealer().Phase(), RoundPhase::Betting);
    WaitFor(RoundPhase::Turns);
    Wait(9.9);
    EXPECT_EQ(Dealer().Phase(), RoundPhase::Turns);
    FinishRound();
    EXPECT_EQ(Balance(), 11'000);

    // A Repeat at the last moment empties the spot for an instant, which must not cost the seat.
    Bet(2000);
    // Repeat swaps the 2000 for the last round's 1000, which is why the balance reads 10,000 and
    // not 9,000.
    Wait(8.8);
    Do("cards 10 10 10 10");
    Do("tap Repeat");
    WaitFor(RoundPhase::Turns);
    EXPECT_EQ(Balance(), 10'000);
    FinishRound();

    // A stake of 500 is not dealt when time is up: it is returned and the seat is lost.
    Bet(500);
    Wait(11);
    EXPECT_EQ(Balance(), 11'000);
    EXPECT_EQ(Managers<Table>().MainPlayer(), nullptr);
    EXPECT_TRUE(CanPress("Chair1"));
    EXPECT_FALSE(CanPress("Deal"));
}

// Hand 1 plays first. It is still up 18.8 seconds into the turn, so the split began a new timer; 3
// seconds later that one has stood it on 9. Hand 0 then draws to 19 against 17, and one win
// cancels one loss.
TEST_F(Seats, AnActionAtTheLastMomentStopsTheTimerAndEachSplitHandGetsItsOwn) {
    SitAlone();
    Deal(1000, "9 10 9 7 10");
    Wait(9.8);
    Do("tap Split");
    Wait(9);
    EXPECT_EQ(Acting()->hand, 1);
    Wait(3);
    EXPECT_EQ(Acting()->hand, 0);
    Play("Hit");
    FinishRound();
    EXPECT_EQ(Balance(), 10'000);
}

TEST_F(Seats, TheRoundEndsAndTheTableReopensAfterItsOnlySeatWalksOut) {
    SitAlone();
    Deal(1000, "10 10 6 6");
    Play("LeaveChair1");
    Play("Chair0");
    // The round has to reach betting again with nobody left in it, and the deal at the end shows
    // that the new seat can play.
    FinishRound();
    EXPECT_EQ(TableState()["dealer"], json::array());
    EXPECT_EQ(Balance(), 9'000);
    Deal(1000, "");
}

TEST_F(Seats, ABotPlaysByItsThresholdWithItsOwnChips) {
    OpenWithBots(1);
    Player& bot = FirstSeat();
    // A copy, so that the changes below do not reach the bot's original profile.
    BotScriptable profile = *bot.Get<BotController>()->Bot;
    profile.PlayingIfCardsPointsLessThan = 16;
    profile.PlayingAccordingStrategyTab = true;
    bot.Get<BotController>()->Bot = &profile;
    const int64_t before = bot.PlayerChips;
    const json saved = driver->State()["saved"];

    // The bot's 16 still draws at a threshold of 16, takes the ace for 17 and stops; the dealer's
    // 16 draws 10 and busts.
    Do("cards 10 10 6 6 11 10");
    WaitFor(RoundPhase::Turns);
    EXPECT_FALSE(CanPress("Hit") || CanPress("Deal"));
    WaitFor(RoundPhase::Results);
    EXPECT_EQ(TableState()["seats"][0]["cards"], json({10, 6, 11}));
    FinishRound();
    EXPECT_EQ(bot.PlayerChips, before + profile.BetAmount);
    EXPECT_EQ(driver->State()["saved"], saved);
    // The bot points at the local profile, so the game must be destroyed before that goes out of
    // scope.
    driver.reset();
}

TEST_F(Seats, ABrokeBotLeavesAndTheWaitingHumanBets) {
    OpenWithBots(1);
    // Held as a Ref, which turns false once the player is gone; a plain reference would dangle.
    const Ref<Player> bot = FirstSeat();
    bot->PlayerChips = 0;
    Do(fmt::format("tap Chair{}", (bot->IndexOfPosOnTable + 1) % 3));
    WaitUntil([&] { return !bot; }, 5);
    EXPECT_TRUE(CanPress("Deal"));
    EXPECT_EQ(Balance(), 10'000);
}

TEST_F(Seats, NoBotSitsOnceThePoolIsEmpty) {
    OpenWithBots(0);
    std::set<const BotScriptable*> seen;
    // Twenty visits against sixteen profiles: each bot that sits must be a new one, and the last
    // four calls seat nobody.
    for (int visitor = 0; visitor < 20; ++visitor) {
        Managers<Table>().AddBotAtTable(0);
        if (Dealer().ListOfPlayersOnTable.empty()) continue;
        EXPECT_TRUE(seen.insert(FirstSeat().Get<BotController>()->Bot).second);
        FirstSeat().LeaveChairBtn();
        Wait(1.5);
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(Seats, ThePlayersNameIsNeverMarkup) {
    Open({"PlayerName=<br>{0}<lt>"});
    EXPECT_THAT(Texts(), Contains("<br>{0}<lt>"));
}

TEST_F(Seats, TheHumanPicksAnEmojiAndMayMuteABot) {
    Open();
    EXPECT_FALSE(CanPress("Emoji3"));
    Play("Avatar1");
    Do("tap Emoji3");
    Wait(0.5);
    EXPECT_FALSE(CanPress("Emoji3"));
    EXPECT_THAT(std::string(FirstSeat().Get<Emoji>()->ActivatedSmileHolder->Get<Image>()->Sprite.Name()),
                testing::StartsWith("emoji/3_"));

    OpenWithBots(1);
    Emoji& emoji = *FirstSeat().Get<Emoji>();
    // The first press on the avatar mutes the bot, so its emoji stays at scale 0; the second lets
    // it show again.
    for (const float shownScale : {0.f, 1.f}) {
        Play(fmt::format("Avatar{}", FirstSeat().IndexOfPosOnTable));
        emoji.SmileBtn(Emoji::Waving);
        Wait(0.3);
        EXPECT_EQ(emoji.ActivatedSmileHolder->Scale.x, shownScale);
    }
}

// The roll is passed in, so going through 0 to 99 gives exact percentages with no randomness.
TEST_F(Seats, BotsReactAsOftenAsTheirTemperamentSays) {
    const auto outOf100 = [](BotScriptable bot, Emoji::State state, Emoji::Smile smile) {
        int count = 0;
        for (int roll = 0; roll < 100; ++roll) count += Emoji::Reaction(bot, state, roll) == smile;
        return count;
    };
    BotScriptable man, woman, weeper, silent;
    woman.Sex = weeper.AlwaysAfterBust = silent.DontUseEmoji = true;
    using enum Emoji::State;
    EXPECT_EQ(outOf100(man, bust, Emoji::Angry), 21);
    EXPECT_EQ(outOf100(woman, bust, Emoji::Angry), 10);
    EXPECT_EQ(outOf100(woman, bust, Emoji::Crying), 10);
    EXPECT_EQ(outOf100(weeper, bust, Emoji::Crying), 100);
    EXPECT_EQ(outOf100(man, blackjack, Emoji::Astonished), 16);
    EXPECT_EQ(outOf100(woman, blackjack, Emoji::Astonished), 0);
    EXPECT_EQ(outOf100(silent, quibbStyle, Emoji::Waving), 0);
}

TEST_F(Seats, OnlyShortNicknamesGetTags) {
    Open();
    using Names = NameGeneratorForBot;
    EXPECT_EQ(std::tuple(Names::ListOfGameNames.size(), Names::suffix.size(), Names::prefix.size()),
              std::tuple(401, 38, 46));
    // Replaces the loaded lists with tiny ones. Ace may take both tags, a name of 13 letters only
    // one, and a name of 14 none.
    Names::ListOfGameNames = {"Ace", "ThirteenChars", "FourteenLetter"};
    Names::suffix = {"7"};
    Names::prefix = {"Mr"};
    std::set<std::string> made;
    // The match is exact, so there must be enough draws for all eight variants to turn up.
    for (int i = 0; i < 500; ++i) made.insert(Names::GetName());
    EXPECT_THAT(made, testing::UnorderedElementsAre("Ace", "Ace7", "MrAce", "MrAce7", "ThirteenChars", "ThirteenChars7",
                                                    "MrThirteenChars", "FourteenLetter"));
}

}  // namespace
