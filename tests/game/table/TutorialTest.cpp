/*
 * Plays a new save through its scripted rounds at a table and checks the cards, the tutorial's
 * counters and the saved flags. Five rounds run from a table of presses and expected cards, the
 * sixth adds a second seat, and a last deal shows that ordinary play has begun. The rounds share
 * one driver and one counter, so their order matters.
 */
#include "game/progression/Tutorial.h"
#include "support/TableTest.h"

namespace {

using namespace Game;
using nlohmann::json;
using FirstRun = Testing::TableTest;

TEST_F(FirstRun, SixScriptedGamesEndTheTutorialAndTheSeventhIsAnOrdinaryOne) {
    Open();
    SaveSystem::Instance->FirstGame = true;
    const struct {
        const char* presses;
        json seat, dealer;
    } scripted[] = {
        {"Hit", {2, 9, 10}, {8, 10}}, {"", {11, 10}, {10, 10}}, {"Stand", {2, 3}, {11, 10}},
        {"", {10, 11}, {10, 7}},      {"Stand", {8, 8}, {5}},
    };
    for (const auto& [presses, seat, dealer] : scripted) {
        Deal(250, "");
        // An empty string stands for a round without a press, such as the one where the seat gets
        // 11 and 10.
        if (*presses) Play(presses);
        WaitFor(RoundPhase::Results);
        EXPECT_EQ(TableState()["seats"][0]["cards"], seat);
        const json dealt = TableState()["dealer"];
        // Compares just the dealer cards that the row lists: {5} checks the first card and leaves
        // the later draws open.
        EXPECT_EQ(json(std::vector(dealt.begin(), dealt.begin() + std::ssize(dealer))), dealer);
        FinishRound();
    }
    const Tutorial& tutorial = Managers<Tutorial>();
    EXPECT_EQ(tutorial.GameCounter, 5);
    EXPECT_TRUE(SaveSystem::Instance->FirstGame);

    // The two-seat game, after taking the free chair that it points at.
    Play("Chair2");
    Bet(250);
    Do("tap Deal");
    Deal(250, "10 10 10 9 9");
    Play("Stand");
    Play("Stand");
    FinishRound();
    EXPECT_EQ(std::tuple(tutorial.GameCounter, tutorial.CardCount, tutorial.DealerCardCount, tutorial.PlayerCounter),
              std::tuple(6, 0, 0, 0));
    EXPECT_FALSE(SaveSystem::Instance->FirstGame);
    EXPECT_TRUE(driver->Save->Get<bool>("AutoRepeatBet", false));

    Play("Close");  // the end dialog

    // The bets repeat by themselves, and the cards are the shoe's own.
    Do("cards 2 3 4 5 6 7");
    for (int seat = 0; seat < 2; ++seat) {
        WaitUntil([&] { return Acting() && Acting()->TotalStake() == 250; });
        Wait(0.5);
        Do("tap Deal");
    }
    WaitFor(RoundPhase::Turns);
    // Cards go to the first seat, the second, then the dealer, twice over: 2, 3, 4, then 5, 6, 7.
    EXPECT_EQ(TableState()["seats"][0]["cards"], json({2, 5}));
    EXPECT_EQ(TableState()["dealer"], json({4, 7}));
}

}  // namespace
