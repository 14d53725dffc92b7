#include "game/table/Table.h"
#include "sdk/ZelmManager.h"
#include "support/TableTest.h"

namespace {

using namespace Game;

const std::vector<std::string> WithSurrender{"RulesBlackjack=1", "RulesSurrender=1"};

class Leaving : public Testing::TableTest {
protected:
    Player& Seat(size_t index) { return *Dealer().ListOfPlayersOnTableRound.at(index); }
    bool AtTable() { return driver->Game.App.Scenes.ActiveName() == "Gameplay"; }

    /// Opens the question, waits for `moment` and says yes.
    void LeaveWhen(const std::function<bool()>& moment = [] { return true; }) {
        Do("tap Pause");
        Wait(0.5);
        Do("tap Leave");
        WaitUntil([&] { return CanPress("Yes"); });
        WaitUntil(moment);
        Do("tap Yes");
    }

    /// The human's seats have `staked` on the table, all of it still theirs: the save keeps it for a game that
    /// dies, and a pause credits it.
    void ExpectStakesOwed(int64_t before, int64_t staked) {
        EXPECT_EQ(Saved<int64_t>("ChipsOnTable"), staked);
        EXPECT_EQ(Balance(), before - staked);
        Do("pause");
        EXPECT_EQ(Balance(), before);
        Do("resume");
        Wait(0.1);
        EXPECT_EQ(Balance(), before - staked);
        EXPECT_EQ(Saved<int64_t>("ChipsOnTable"), staked);
    }

    /// With no hand in play the pause menu's Leave goes straight to the lobby.
    void LeaveUnasked() {
        ASSERT_EQ(Dealer().Phase(), RoundPhase::Betting);
        Do("tap Pause");
        Wait(0.5);
        Do("tap Leave");
        EXPECT_FALSE(AtTable());
    }
};

TEST_F(Leaving, AnUndealtBetIsRefundedAndTheStreakEnds) {
    Open();
    Deal(100, "10 10 10 9");
    Play("Stand");
    FinishRound();
    EXPECT_EQ(Saved("A_PlayHandInRow"), 1);

    Bet(750);
    EXPECT_EQ(Balance(), 10'100 - 750);
    Play("Pause");
    Do("tap Leave");
    EXPECT_FALSE(AtTable());
    EXPECT_EQ(Balance(), 10'100);
    EXPECT_EQ(Saved("A_PlayHandInRow"), 0);
}

TEST_F(Leaving, AHandInPlayAsksFirstAndOnlyWhatIsDecidedIsPaid) {
    Open(WithSurrender);
    TakeThreeSeats();
    // The dealer shows an ace and has blackjack. The left seat surrenders, the middle one insures.
    DealThreeSeats(100, "10 10 10 11 6 10 9 10");
    Play("Surrender");
    Wait(0.5);
    Play("Insurance");
    Play("Pause");
    Play("Leave");
    Play("No");
    EXPECT_TRUE(AtTable());
    EXPECT_TRUE(CanPress("Resume"));

    Play("Leave");
    Play("Yes");
    EXPECT_FALSE(AtTable());
    // Half the surrendered stake; the insurance and the two open hands are forfeited.
    EXPECT_EQ(Balance(), 10'000 - 300 + 50 - 50);
}

TEST_F(Leaving, WonInsuranceAndPushesArePaidOnceWhateverIsStillInTheAir) {
    Open();
    TakeThreeSeats();
    // Blackjack against the dealer's blackjack, an insured 20, and a 19.
    DealThreeSeats(100, "11 10 10 11 10 10 9 10");
    Play("Insurance");
    Play("Stand");
    Play("Stand");
    WaitFor(RoundPhase::Results);
    LeaveWhen();
    EXPECT_EQ(Balance(), 10'000 - 300 - 50 + 100 + 100);
}

TEST_F(Leaving, WinningsOnTheirWayHomeArePaidOnce) {
    Open();
    TakeThreeSeats();
    // 20 wins, 18 loses and 19 pushes against 19.
    DealThreeSeats(100, "10 10 10 10 10 8 9 9");
    for (int seat = 0; seat < 3; ++seat) Play("Stand");
    WaitFor(RoundPhase::Results);
    LeaveWhen([&] { return Seat(0).MainHand->ListOfCurrentlyBetChip.empty(); });
    EXPECT_EQ(Balance(), 10'000 - 300 + 200 + 100);
}

// The table may go on for a while behind an advertisement: whatever it does, the seats that left are done.
TEST_F(Leaving, ASeatThatHasLeftIsPaidOnceAndTakesNoMoreBetsOrPresses) {
    const auto leaveAndPlayOn = [&](int64_t paid) {
        for (Player* seat : Managers<Table>().Seats->GetAllInChildren<Player>()) seat->LeaveTable();
        EXPECT_EQ(Balance(), paid);
        const int32_t handsPlayed = Saved("A_HandsPlayed");
        Betting& betting = Managers<Betting>();
        for (int moment = 0; moment < 15; ++moment) {
            Wait(1);
            betting.BetChip(5);
            betting.RepeatBet();
            betting.DaelBtn(true);
            betting.HitBtn();
            betting.DoubleDownBtn();
            Seat(0).LeaveChairBtn();
            Do("pause");
            EXPECT_EQ(Balance(), paid);
            Do("resume");
        }
        EXPECT_EQ(Balance(), paid);
        EXPECT_EQ(Saved("A_HandsPlayed"), handsPlayed);
    };

    // Winnings in the air.
    Open();
    TakeThreeSeats();
    DealThreeSeats(100, "10 10 10 10 10 8 9 9");
    for (int seat = 0; seat < 3; ++seat) Play("Stand");
    WaitFor(RoundPhase::Results);
    WaitUntil([&] { return Seat(0).MainHand->ListOfCurrentlyBetChip.empty(); });
    leaveAndPlayOn(10'000 - 300 + 200 + 100);

    // A winning hand, left while the dealer has yet to show it.
    Open();
    Deal(100, "10 10 10 9");
    WaitUntil([&] { return CanPress("Stand"); });
    Do("tap Stand");
    WaitFor(RoundPhase::DealerPlays);
    leaveAndPlayOn(10'000 - 100);
}

TEST_F(Leaving, WhenOnlyBotsHaveDealtNothingIsAsked) {
    // A bot to the left of the human bets first.
    for (uint64_t seed = 1; seed == 1 || Dealer().ListOfPlayersOnTable.size() != 1 || Seat(0).IndexOfPosOnTable == 2;
         ++seed) {
        Open({"Table=1"}, seed);
    }
    Do("tap Chair2");
    WaitUntil([&] { return Acting() && !Acting()->Bot && Seat(0).MadeDeal; });
    Bet(1000);
    Play("Pause");
    Do("tap Leave");
    EXPECT_FALSE(AtTable());
    EXPECT_EQ(Balance(), 10'000);
}

// A seat that has dealt while another still bets holds no card: its bet is still the player's, by every way out.
TEST_F(Leaving, ADealtBetWithNoCardYetIsOwedWhole) {
    // An extra seat left of the player's own one bets first.
    const auto twoSeats = [&] {
        Open();
        Do("tap Chair0");
        Deal(5, "10 10 10 10");
        Play("Stand");
        FinishRound();
        Bet(100);
        Do("tap Deal");
        Bet(200);
        ASSERT_EQ(Acting(), &Seat(1));
        ASSERT_TRUE(Seat(0).MadeDeal);
    };

    twoSeats();
    ExpectStakesOwed(10'000, 300);
    LeaveUnasked();
    EXPECT_EQ(Balance(), 10'000);

    // The extra seat's own leave button pays it too, and the rest stays owed.
    twoSeats();
    Do("tap LeaveChair0");
    Wait(1);
    ExpectStakesOwed(10'000, 200);
    LeaveUnasked();
    EXPECT_EQ(Balance(), 10'000);

    // A bot to the right of the player is still betting.
    for (uint64_t seed = 1; seed == 1 || Dealer().ListOfPlayersOnTable.size() != 1 || Seat(0).IndexOfPosOnTable == 0;
         ++seed) {
        Open({"Table=1"}, seed);
    }
    Do("tap Chair0");
    WaitUntil([&] { return Acting() && !Acting()->Bot; });
    Bet(1000);
    Do("tap Deal");
    ASSERT_TRUE(Acting() && Acting()->Bot);
    ExpectStakesOwed(10'000, 1000);
    LeaveUnasked();
    EXPECT_EQ(Balance(), 10'000);
}

TEST_F(Leaving, WithAnInterstitialTheLobbyWaitsForItToClose) {
    Open();
    // Well past any gap between interstitials.
    Do("clock 86400");
    Wait(0.5);
    Zelmor::Sdk::ZelmManager* services = Zelmor::Sdk::ZelmManager::I.Get();
    if (!services || !services->AdsManager().CanShowInterstitial()) GTEST_SKIP() << "no interstitial can show here";
    Deal(100, "10 10 10 9");
    Play("Stand");
    WaitFor(RoundPhase::Results);
    LeaveWhen();
    EXPECT_EQ(Balance(), 10'000 + 100);

    // Nothing behind the advertisement reaches the table.
    for (const char* control : {"Resume", "Chip5", "Deal", "Chair0", "Yes"}) driver->Game.Tap(control);
    Wait(1);
    EXPECT_TRUE(AtTable());
    EXPECT_EQ(Balance(), 10'000 + 100);
    EXPECT_FALSE(SaveSystem::Instance->InterstitialPlayed);

    Play("Close");
    WaitUntil([&] { return !AtTable(); });
    EXPECT_EQ(Balance(), 10'000 + 100);
    EXPECT_EQ(Saved("A_AdsWatch"), 1);
    // Either the lobby holds the news of the advertisement, or it has opened the bonus for it already.
    Wait(1);
    EXPECT_TRUE(SaveSystem::Instance->InterstitialPlayed || CanPress("Claim"));
}

}  // namespace
