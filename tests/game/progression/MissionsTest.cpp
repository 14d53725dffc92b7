/*
 * Plays a table's missions through the game driver: a test opens a save with chosen counters,
 * plays rounds or taps the claim control, then compares saved keys, balance and the texts on
 * screen. The counters index lists of fifteen missions, and the tutorial's list is worked through
 * before those of the stakes. Opening a table comes first, since the strip, the seat and the
 * balance belong to the running game. The last test needs no table: it damages missions.json and
 * expects the driver to refuse to start.
 */
#include "game/progression/Missions.h"

#include "game/progression/Tutorial.h"
#include "platform/StartupError.h"
#include "sdk/ZelmManager.h"
#include "support/Files.h"
#include "support/TableTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
using Game::Missions;
using Game::SaveSystem;
using Mission = Game::MissionScriptableObject;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// The mission strip of a table, played through its controls.
class MissionStrip : public TableTest {
protected:
    /// At table 0, on the tutorial's list at that mission, with that progress in the key that counts it.
    void OpenAt(int mission, Strings sets = {}) {
        sets.push_back(fmt::format("TutorialMissionCounter={}", mission));
        sets.emplace_back("Ads=0");
        Open(sets);
    }
    Missions& Strip() { return Managers<Missions>(); }
    // Matches a whole text, not a part of one, so an expected string must carry every space and
    // separator, as " 25K" does.
    bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
    bool AdShowing() { return driver->Game.App.Scenes.PersistentRoot().Find("HouseAd") != nullptr; }
    // A failed assertion in here leaves only this helper; the calling test goes on with its next
    // line.
    void WatchTheAd() {
        Wait(0.1);
        ASSERT_TRUE(AdShowing());
        Wait(5.5);
        Do("tap Close");
        Wait(0.5);
    }
    // Tests of an ad claim call this before the tap, so that a rewarded ad is there to be shown.
    void WaitForTheRewardedAd() {
        WaitUntil([] { return Zelmor::Sdk::ZelmManager::I->AdsManager().IsRewardedReady(); });
    }
};

TEST_F(MissionStrip, EachKindOfMissionCountsItsOwnPlay) {
    struct Case {
        int mission;
        const char* key;
        std::function<void()> play;
        int32_t progress;
    };
    // Cards go to the seat and the dealer in turn: "10 10 10 7" gives the player 20 against 17.
    // The returned function keeps only the pointer to the cards, so the text must outlive it, as a
    // literal does.
    const auto standOn = [this](const char* cards) {
        return [this, cards] {
            Deal(100, cards);
            Play("Stand");
            FinishRound();
        };
    };
    // There is no Stand here: an 11 and a 10 on the deal make a blackjack, which leaves the player
    // nothing to press.
    const auto dealOnly = [this](const char* cards) {
        return [this, cards] {
            Deal(100, cards);
            FinishRound();
        };
    };
    const auto threeSeats = [this] {
        TakeThreeSeats();
        // Eight cards serve three seats and the dealer, twice round: each seat holds 20 and the
        // dealer 17.
        DealThreeSeats(10, "10 10 10 10 10 10 10 7");
        for (int seat = 0; seat < 3; ++seat) Play("Stand");
        FinishRound();
    };
    const Case cases[] = {
        {0, "MC_HandsTutorial", standOn("10 10 10 7"), 1},
        // Every stake counts; the win is the stake, not what it pays.
        {1, "MC_BetTutorial", standOn("10 10 8 7"), 100},
        {2, "MC_WinTutorial", standOn("10 10 10 7"), 100},
        {2, "MC_WinTutorial", standOn("10 10 10 10"), 0},
        // A blackjack counts when it is settled, pushed or won.
        {3, "MC_BlackjackTutorial", dealOnly("11 10 10 7"), 1},
        {3, "MC_BlackjackTutorial", dealOnly("11 10 10 11"), 1},
        {2, "MC_WinTutorial", dealOnly("11 10 10 11"), 0},
        {5, "MC_DoubleDownTutorial",
         [this] {
             // 5 and 6 make 11 against the dealer's 17, and the doubled hand draws the 9 for 20.
             Deal(100, "5 10 6 7 9");
             Play("DoubleDown");
             FinishRound();
         },
         1},
        {6, "MC_SplitTutorial",
         [this] {
             // The two eights are parted and each draws a ten for 18 against 17, so Stand is
             // pressed once for each hand.
             Deal(100, "8 10 8 7 10 10");
             Play("Split");
             Play("Stand");
             Play("Stand");
             FinishRound();
         },
         1},
        {9, "MC_PlayThreeHandsAtOnceTutorial", threeSeats, 1},
        // Three seats are three hands; the round that they joined after was played from one.
        {4, "MC_HandsTutorial", threeSeats, 4},
    };
    for (const auto& [mission, key, play, progress] : cases) {
        OpenAt(mission, {"ChipsInGame=100000"});
        play();
        EXPECT_EQ(Saved(key), progress) << key;
        // The count that the strip holds in memory must agree with the saved one, or the progress
        // would change after a restart.
        EXPECT_EQ(Strip().TempAmountCounter, Saved(key));
    }
}

TEST_F(MissionStrip, ProgressIsSummedWideAndStopsAtTheGoal) {
    // Counter 15 is one past the tutorial's last index, 14, so the strip uses the list of the
    // table's stakes, here the high one for table 4.
    OpenAt(15, {"Table=4", "ChipsInGame=2000000"});
    Missions& strip = Strip();
    Mission& mission = strip.HighMissions[0];
    mission.WhatYouNeedToComplete = Mission::Bet;
    mission.AmountToComplete = 2'000'000'000;
    // The goal is changed before this call so that the strip takes up the new one, and the count
    // is then set directly, without playing for it.
    strip.AssingMission();
    strip.TempAmountCounter = 1'500'000'000;
    // 1,500,000,000 plus 1,000,000,000 is 2,500,000,000, more than the 2,147,483,647 that an
    // int32_t holds. The sum has to be made in a wider type and then cut to the goal of
    // 2,000,000,000.
    strip.MissionCounterPlusOne({.bet = 1'000'000'000});
    EXPECT_EQ(Saved("MC_BetHigh"), 2'000'000'000);
    EXPECT_TRUE(strip.IsComplete());
    strip.MissionCounterPlusOne({.bet = 5});
    EXPECT_EQ(Saved("MC_BetHigh"), 2'000'000'000) << "a complete mission counts no more";
}

TEST_F(MissionStrip, EachWayOfClaimingPaysOnceAndMovesOn) {
    struct Case {
        const char* what;
        Strings sets;
        const char* control;
        bool ad;
        // `chips` and `vip` are the changes that the claim should bring; `counter` names the key
        // that moves on, and `claimed` is its value afterwards.
        int64_t chips, vip;
        const char* counter;
        int32_t claimed;
    };
    // Progress of 5,000 pays the same 750 as progress of 1,000, while VIP level 4 makes it 3,000,
    // four times as much. The counters run on past the end of a list: 29 is 15 + 14, the last
    // mission on the second time through.
    const Case cases[] = {
        {"free",
         {"TutorialMissionCounter=1", "MC_BetTutorial=1000"},
         "Mission",
         false,
         750,
         0,
         "TutorialMissionCounter",
         2},
        {"free, from a save that counted past the goal",
         {"TutorialMissionCounter=1", "MC_BetTutorial=5000"},
         "Mission",
         false,
         750,
         0,
         "TutorialMissionCounter",
         2},
        {"free at VIP level 4",
         {"TutorialMissionCounter=1", "MC_BetTutorial=1000", "VipPoints=45000", "LastVipIndex=45000"},
         "Mission",
         false,
         3000,
         0,
         "TutorialMissionCounter",
         2},
        {"VIP points",
         {"TutorialMissionCounter=4", "MC_HandsTutorial=10", "VipPoints=1500", "LastVipIndex=1500"},
         "Mission",
         false,
         0,
         62,
         "TutorialMissionCounter",
         5},
        {"after an ad",
         {"TutorialMissionCounter=2", "MC_WinTutorial=1000"},
         "Mission",
         true,
         1000,
         0,
         "TutorialMissionCounter",
         3},
        {"bought",
         {"TutorialMissionCounter=15", "LowMissionCounter=14", "MC_BetLow=250000"},
         "Buy:blackjack.mission1",
         false,
         150'000,
         0,
         "LowMissionCounter",
         15},
        {"bought at high stakes",
         {"TutorialMissionCounter=15", "HighMissionCounter=29", "MC_BetHigh=100000000", "Table=4",
          "ChipsInGame=2000000"},
         "Buy:blackjack.mission3",
         false,
         60'000'000,
         0,
         "HighMissionCounter",
         30},
    };
    for (const auto& [what, sets, control, ad, chips, vip, counter, claimed] : cases) {
        SCOPED_TRACE(what);
        Strings all = sets;
        all.emplace_back("Ads=0");
        Open(all);
        if (ad) WaitForTheRewardedAd();
        // Both are read just before the tap, so the checks below measure only what the claim adds,
        // whatever the save began with.
        const int64_t balance = Balance(), points = Saved<int64_t>("VipPoints");
        ASSERT_TRUE(CanPress(control));
        Do(std::string("tap ") + control);
        if (ad) {
            EXPECT_EQ(Balance(), balance) << "paid before the ad was watched";
            WatchTheAd();
            EXPECT_EQ(Saved("A_AdsWatch"), 1);
        }
        // The balance has to be right as soon as the claim is made; the seat's own chips are
        // compared only after the wait below.
        EXPECT_EQ(Balance() - balance, chips);
        EXPECT_EQ(Saved<int64_t>("VipPoints") - points, vip);
        EXPECT_EQ(Saved(counter), claimed);
        EXPECT_EQ(Saved("A_CompleteMissions"), 1);
        // Only a claim through a "Buy:" control may mark the save as a payer's; free and ad claims
        // leave it at 0.
        EXPECT_EQ(Saved("Payer"), std::string(control).starts_with("Buy:") ? 1 : 0);
        EXPECT_FALSE(CanPress("Mission")) << "the next mission is complete already";

        // The icons land on the seat.
        Wait(1.5);
        EXPECT_EQ(Dealer().ListOfPlayersOnTable.front()->PlayerChips, Balance());
    }
}

TEST_F(MissionStrip, TheFifteenthMissionOfAListLeadsToTheFirstAgainAndTheTutorialsToTheStakes) {
    struct Case {
        Strings sets;
        const char* level;
        const char* goal;
        int32_t tutorialClaims;
    };
    // The first save claims the tutorial's last mission and lands on the mid list where it stood:
    // counter 3 shows as level 4, with its 2 blackjacks kept. The second goes from 29 to 30, shown
    // as level 31. 30 modulo 15 is 0, the first mission again, and its hands start at 0 although
    // the save held 7.
    const Case cases[] = {
        {{"TutorialMissionCounter=14", "MC_BetTutorial=20000", "Table=2", "ChipsInGame=1000000", "MidMissionCounter=3",
          "MC_BlackjackMid=2"},
         "Mid stakes · Level 4",
         "2/3 blackjacks",
         1},
        {{"TutorialMissionCounter=15", "LowMissionCounter=29", "MC_BetLow=250000", "MC_HandsLow=7"},
         "Low stakes · Level 31",
         "0/20 hands played",
         0},
    };
    for (const auto& [sets, level, goal, tutorialClaims] : cases) {
        Open(sets);
        // The first claim is free and the second is bought, so whichever control can be pressed
        // decides the way.
        Do("tap " + std::string(CanPress("Mission") ? "Mission" : "Buy:blackjack.mission1"));
        EXPECT_TRUE(Shows(level)) << level;
        EXPECT_TRUE(Shows(goal)) << goal;
        EXPECT_EQ(Saved("A_CompleteTutorialMissions"), tutorialClaims);
    }
}

TEST_F(MissionStrip, ADoubleTapClaimsOnceAndTheClaimOutlivesARestart) {
    const TemporaryFolder folder;
    int64_t balance = 0;
    {
        // The inner scope ends this game before another opens the same folder, so the second one
        // starts from a finished save.
        Drive::Driver first({.DataDir = folder.Path(), .Sets = {"Table=0", "Ads=0", "MC_HandsTutorial=2"}});
        first.Game.Wait(0.6);
        balance = first.Save->Get<int64_t>("ChipsInGame", 0);
        EXPECT_EQ(first.Execute("tap Mission")["ok"], true);
        // No time passes between the two taps, so the first must close the control at once.
        EXPECT_EQ(first.Execute("tap Mission")["ok"], false);
        first.Game.Wait(2);
    }
    // Only the table is set here; the balance, the counter and the claims have to come from what
    // the first game saved.
    driver.emplace(Drive::Options{.DataDir = folder.Path(), .Sets = {"Table=0"}});
    Wait(0.6);
    EXPECT_EQ(Balance(), balance + 500);
    EXPECT_EQ(Saved("TutorialMissionCounter"), 1);
    EXPECT_EQ(Saved("A_CompleteMissions"), 1);
    EXPECT_TRUE(Shows("Starter · Level 2"));
    EXPECT_TRUE(Shows("0/1,000 chips bet"));
}

TEST_F(MissionStrip, TheTutorialsFirstMissionIsCompleteAfterTwoGamesAndFree) {
    Open({"Ads=0"});
    // Raised by hand once the table is open, so that the two rounds below count as tutorial games.
    // Two is also the number of hands that mission 0 asks for.
    SaveSystem::Instance->FirstGame = true;
    for (const char* presses : {"Hit", ""}) {
        Deal(250, "");
        if (*presses) Play(presses);
        FinishRound();
    }
    Wait(0.6);  // the tutorial moves on half a second into the next round
    EXPECT_EQ(Managers<Game::Tutorial>().GameCounter, 2);
    const int64_t balance = Balance();
    ASSERT_TRUE(CanPress("Mission"));
    Do("tap Mission");
    EXPECT_EQ(Balance(), balance + 500);
    EXPECT_EQ(Saved("A_CompleteTutorialMissions"), 1);
}

TEST_F(MissionStrip, NothingIsPaidForAnIncompleteMissionOrToAPlayerWhoIsNotSeated) {
    OpenAt(0, {"MC_HandsTutorial=1"});
    EXPECT_FALSE(CanPress("Mission"));
    EXPECT_TRUE(Shows("1/2 hands played"));
    // PayOut is called directly, past the control, so it must itself refuse: with 1 of 2 hands
    // played, neither way of claiming moves the counter.
    Strip().PayOut(Missions::FreeClaim);
    Strip().PayOut(Missions::BoughtClaim);
    EXPECT_EQ(Saved("TutorialMissionCounter"), 0);

    // A bought mission asks for the seat before the product is sold.
    OpenAt(15, {"LowMissionCounter=14", "MC_BetLow=250000"});
    const int64_t balance = Balance();
    // The mission stays complete, but there is no seated player to pay. The message has to come
    // instead of the sale, so balance, Payer and the counter of 14 are all unchanged.
    Strip().RealPlayer = {};
    Do("tap Buy:blackjack.mission1");
    Wait(0.3);
    EXPECT_TRUE(Shows("Take a seat to claim your reward"));
    EXPECT_EQ(std::tuple(Balance(), Saved("Payer"), Saved("LowMissionCounter")), std::tuple(balance, 0, 14));
}

TEST_F(MissionStrip, APropertyMissionGrantsThePropertyHoweverItIsClaimedAndThenPays25000) {
    struct Case {
        int32_t condition;
        bool owned;
        int32_t properties;
        int64_t chips;
        const char* reward;
    };
    // Both ways of claiming run with and without the property. A first claim brings the property
    // and no chips; when it is owned already, 25,000 chips are paid and its entry stays at 1.
    for (const auto& [condition, owned, properties, chips, reward] :
         {Case{Mission::AfterAd, false, 1, 0, "CAFÉ"}, Case{Mission::Free, false, 1, 0, "CAFÉ"},
          Case{Mission::AfterAd, true, 1, 25'000, " 25K"}, Case{Mission::Free, true, 1, 25'000, " 25K"}}) {
        OpenAt(7, {"MC_HandsTutorial=15"});
        SaveSystem::Instance->ListOfProperties[0] = owned;
        Missions& strip = Strip();
        strip.TutorialMissions[7].Condition = condition;
        // Ownership and condition were changed under the running strip, so it has to check again
        // before the reward it shows is read.
        strip.CheckIfComplete();
        EXPECT_TRUE(Shows(reward)) << reward;
        if (condition == Mission::AfterAd) WaitForTheRewardedAd();
        const int64_t balance = Balance();
        Do("tap Mission");
        if (condition == Mission::AfterAd) WatchTheAd();
        EXPECT_EQ(SaveSystem::Instance->ListOfProperties[0], properties);
        EXPECT_EQ(Balance() - balance, chips);
        EXPECT_EQ(Saved("TutorialMissionCounter"), 8);
        if (!owned) {
            EXPECT_TRUE(strip.PrefabForPropertyAnim->IsActive()) << "the new property is shown";
        }
    }
}

TEST(MissionData, ListsThatAPlayerCouldNotWorkThroughAreRefused) {
    struct Damage {
        const char *find, *replacement, *complaint;
    };
    // Each row swaps a piece of missions.json and gives a part of the expected complaint. The
    // pieces must match that file's wording and spacing, so editing a mission there may mean
    // editing its row here. Goals fail in both directions: 10,000,000 cut to 1,000 and 60 raised
    // to 6,000 are each reported as impossible to finish. Taking out one entry breaks the rule of
    // 15 to a list.
    const Damage cases[] = {
        {nullptr, nullptr, "missing"},
        {"{", "", "parse error"},
        {"\"Hands\", \"AmountToComplete\": 2,", "\"BuyEstate\", \"AmountToComplete\": 2,", "BuyEstate"},
        {"\"Hand", "\"Hund", "not a known requirement"},
        {"\"AmountToComplete\": 2, \"Reward\": 500", "\"AmountToComplete\": 3, \"Reward\": 500", "Tutorial mission 1"},
        {"\"Reward\": 500, \"Condition\": \"Free\"", "\"Reward\": 500, \"Condition\": \"Ad\"", "Tutorial mission 1"},
        {"\"Reward\": 10000, \"Condition\": \"Free\"", "\"Reward\": 10000, \"Condition\": \"Bought\"", "Bought"},
        {"\"AmountToComplete\": 20, \"Reward\": 5000, \"Condition\": \"Free\"",
         "\"AmountToComplete\": 20, \"Reward\": 5000, \"Condition\": \"Bought\"", "Low mission 1"},
        {"\"DoubleDown\", \"AmountToComplete\": 2,", "\"Surrender\", \"AmountToComplete\": 2,", "rules pack"},
        {"\"Reward\": 7500,", "\"Reward\": 4000,", "do not grow"},
        {"\"AmountToComplete\": 10000000,", "\"AmountToComplete\": 1000,", "High mission 2 cannot be finished"},
        {"\"AmountToComplete\": 60,", "\"AmountToComplete\": 6000,", "cannot be finished"},
        {"{\"WhatYouNeedToComplete\": \"Bet\", \"AmountToComplete\": 1000, \"Reward\": 750, \"Condition\": \"Free\"},",
         "", "must list 15"},
        {"\"Reward\": 15000,", "\"Property\": true, \"VipPoint\": true,", "both"},
    };
    for (const auto& [find, replacement, complaint] : cases) {
        // Made anew for each row, so that one row's damage does not carry over into the next.
        SpoiltResources resources;
        ASSERT_TRUE(resources.Spoil("missions.json", find, replacement ? replacement : "")) << find;
        // The exception must come out of building the driver, and a single message has to name
        // both the file and the complaint. Another exception type, or none, fails the row.
        EXPECT_THAT([&] { Drive::Driver({.Resources = resources.Path()}); },
                    testing::ThrowsMessage<Platform::StartupError>(
                        testing::AllOf(HasSubstr("missions.json"), HasSubstr(complaint))));
    }
}

}  // namespace
