/*
 * Checks how the save reaches the store and comes back from it: start values, key names and types,
 * repair of bad values, and grouping of writes into transactions. Launch builds a fresh simulation
 * on the same Disk, so calling it again acts as a restart, and state passes between runs only
 * through what was stored. Disk records each successful transaction and can refuse writes.
 * BlankSave spells out the stored format by hand, so a renamed or retyped key shows up as a
 * difference.
 */
#include "game/state/SaveSystem.h"

#include <sstream>

#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Game;
using Values = Platform::Store::Values;

/// Counts its transactions, and fails them on request.
class Disk : public Platform::Store {
public:
    // One set of keys for each write that succeeded, oldest first.
    std::vector<Keys> Transactions;
    bool Full = false;

    // Removes the key straight from the stored values, without a recorded transaction, to imitate
    // a save that never had it.
    void Forget(const std::string& key) { values.erase(key); }

protected:
    Failure Write(const Keys& keys) override {
        // A refused write returns before it is recorded; an empty Failure stands for success.
        if (Full) return "the disk is full";
        Transactions.push_back(keys);
        return {};
    }
    Failure Erase() override { return {}; }
};

class Saving : public testing::Test {
protected:
    // Four images make 0 to 3 the valid range of PlayerAvatar, which the tests on impossible and
    // surviving values depend on.
    static void SaveTemplate(Object& object) { object.Add<SaveSystem>().ListOfAvatarImages.resize(4); }

    /// Starts the game anew on the same disk.
    SaveSystem& Launch() {
        // The reference returned below belongs to this simulation and dies at the next Launch, so
        // a test that compares two runs must copy the state first.
        game.reset();
        game.emplace(disk, preferences, chance);
        game->App.Scenes.Root().Instantiate(SaveTemplate);
        game->Frame();
        return *SaveSystem::Instance;
    }

    Disk disk, preferences;
    Random chance{1};
    // Declared last and so destroyed first, while the stores and the random source it was built
    // with still exist.
    std::optional<Drive::Simulation> game;
};

/// The format that players' saves are in: every key, holding the zero of its type.
Values BlankSave() {
    Values blank;
    const auto add = [&](const Platform::Store::Value& zero, const std::string& names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) blank[name] = zero;
    };
    add(std::string(), "PlayerName");
    // Neighbouring literals are joined into one string, so each piece but the last must end in a
    // space, or two key names would run together. The type of the zero is the type the key is
    // stored with.
    add(int64_t{0},
        "ChipsInGame ChipsOnTable VipPoints Hints AH_TotalTime resetLuckyWheelTicks resetLuckySilverTicks "
        "resetVipDateTicks "
        "resetOutOfChipsTicks resetStarterPackTicks StarterPackForceOpen resetGoldenPackTicks GoldenPackForceOpen "
        "GoldenPackCooldown AccessPackLastBuyTicks resetRateUsTicks AdsRw AdsRwHint AdsIn AdWallTicks "
        "AdWallLastReset");
    add(false,
        "Vibration Sound Music Notification AutoRepeatBet TermsAgreed RulesBlackjack RulesPayout RulesDealer "
        "RulesSurrender RulesDoubleAfterSplit StarterPackSpawned StarterPackExpired GoldenPackSpawned "
        "GoldenPackExpired RateUs TutorialLucky TutorialRateUs Ads");
    add(0,
        "PlayerAvatar Payer Language RulesNumberOfDecks RulesReshuffleAfter LowMissionCounter MidMissionCounter "
        "HighMissionCounter TutorialMissionCounter A_HandsPlayed A_BlackjackHearth A_BlackjackClubs "
        "A_BlackjackDiamonds A_BlackjackSpades A_Blackjack A_WinSimultaneously A_SplitCards A_WinAfterDouble "
        "A_LoseAfterDouble A_InsuranceBet A_WinHandsInRow_19_20_21 A_WinAtAllTable A_BreakPiggy A_BuyIaps "
        "A_LoseSimultaneously A_LoseWhileHave21 A_ObtainAchievements A_PlayHandInRow A_TotalTimeInHour "
        "A_CompleteTutorialMissions A_CompleteMissions A_AdsWatch A_BronzeLucky A_SilverLucky A_GoldLucky "
        "A_RealEstate A_RealEstateFullUpgrade PiggyCollectedAmount PiggyBreakCounter PiggyFreeOpenLeft "
        "GoldWheelFreeSpin LastVipIndex CurrentVipIndex MenuOpenedCounter CounterToHigherTablePack "
        "BlackjackCounterStarterPack BlackjackCountRateUs HandsCountRateUs RateUsShowCounter AdsCounter "
        "IntertitialAdsCount RewardedAdsCount AdWallIndex HandCounterAdjust WatchedAdCounterAdjust");
    for (const std::string type : {"Hands", "Bet", "Win", "Blackjack", "PlayThreeHandsAtOnce", "Split", "Surrender",
                                   "DoubleDown", "BuyEstate"}) {
        for (const char* tier : {"Low", "Mid", "High", "Tutorial"}) add(0, "MC_" + type + tier);
    }
    // 61 achievements with two flags each give 122 keys. With 96 keys named above, 36 mission
    // counters and the 9 below, that makes the 263 that the tests expect.
    for (int i = 0; i < 61; ++i) add(false, fmt::format("A_CompletitionSave{0} A_NotifyStatus{0}", i));
    for (int i = 0; i < 3; ++i) add(0, fmt::format("AH_ListOfWinsInRow{}", i));
    for (int i = 0; i < 6; ++i) add(false, fmt::format("AH_ListOfWinAtAllTabel{}", i));
    return blank;
}

TEST_F(Saving, AFirstRunStoresEveryKeyWithItsStartValue) {
    disk.Set("VipPoints", int64_t{500});  // Without a balance, this is no save.
    const SaveSystem& save = Launch();
    EXPECT_THAT(save.PlayerName, testing::MatchesRegex("Player[1-9][0-9]{3}"));
    EXPECT_TRUE(game->Device.ScreenKeptAwake);

    Values expected{{"ChipsInGame", int64_t{10'000}}, {"Hints", int64_t{10}},    {"PlayerName", save.PlayerName},
                    {"PiggyFreeOpenLeft", 2},         {"RulesNumberOfDecks", 8}, {"RulesReshuffleAfter", 40}};
    for (const char* on : {"Vibration", "Sound", "Music", "Notification", "Ads"}) expected[on] = true;
    // merge adds only keys that are still absent, so the start values set above win over the
    // blanks.
    expected.merge(BlankSave());
    EXPECT_EQ(expected.size(), 263u);
    EXPECT_THAT(disk.All(), testing::ContainerEq(expected));
}

TEST_F(Saving, AchievementRecordsKeepThePlacesThatTheirKeysName) {
    using enum AchievementScriptable::Achievement;
    using enum AchievementScriptable::SaveIncrementalOrder;
    // The keys carry the place as a number, such as A_CompletitionSave28. A record moved within
    // the list would therefore take over the stored progress of another.
    const std::map<int, SavedState::AchievementDetail> places{
        {3, {playHands, Four}},  {7, {blackjackSpades, None}},   {28, {insuranceBet, One}},
        {36, {LostHand21, Two}}, {48, {completeXmissions, Two}}, {60, {fullUpgradeRealEstate, Four}}};
    const SaveSystem& save = Launch();
    for (const auto& [place, record] : places) EXPECT_EQ(save.ListOfAchievementCompletition.at(place), record) << place;
}

TEST_F(Saving, EveryFieldSurvivesARestart) {
    SaveSystem& save = Launch();
    int32_t serial = 0;
    for (const SavedState::Key& key : save.Keys()) {
        // The running serial gives the number fields different values, so two swapped keys would
        // show, and the added 2^40 reveals a wide field cut to 32 bits.
        if (auto* wide = std::get_if<int64_t*>(&key.field)) **wide = (int64_t{1} << 40) + ++serial;
        if (auto* narrow = std::get_if<int32_t*>(&key.field)) **narrow = ++serial;
        if (auto* flag = std::get_if<bool*>(&key.field)) **flag = ++serial % 3;
    }
    // The loop's serials would be out of range for these fields and be replaced on loading, so
    // they get valid values. ChipsOnTable must be zero, or the next launch would pay it into
    // ChipsInGame.
    save.PlayerAvatar = save.Language = save.AdWallIndex = 3;
    save.RulesNumberOfDecks = 6;
    save.RulesReshuffleAfter = 100;
    save.ChipsOnTable = 0;
    save.Save();
    const SavedState before = save;
    EXPECT_TRUE(before == Launch());
}

TEST_F(Saving, WhatATableOwedWhenTheGameEndedIsPaidInTheFirstTransaction) {
    disk.Set("ChipsInGame", int64_t{100});
    disk.Set("ChipsOnTable", int64_t{50});
    disk.Flush();
    // Drops the record of the setup's own flush, so that front() is the first write of the launch.
    disk.Transactions.clear();
    const SaveSystem& save = Launch();
    EXPECT_EQ(save.ChipsInGame, 150);
    EXPECT_EQ(disk.Get<int64_t>("ChipsOnTable", -1), 0);
    ASSERT_FALSE(disk.Transactions.empty());
    // Both keys must change together: if the game stopped between two separate writes, the debt
    // could be paid twice or lost.
    EXPECT_TRUE(disk.Transactions.front().contains("ChipsInGame") &&
                disk.Transactions.front().contains("ChipsOnTable"));

    // A negative debt is no debt.
    disk.Set("ChipsOnTable", int64_t{-70});
    // The balance stays at the 150 stored by the run before; adding the debt would give 80.
    EXPECT_EQ(Launch().ChipsInGame, 150);
}

TEST_F(Saving, AnOldSaveWithoutHintsKeepsEverythingElse) {
    Launch().A_HandsPlayed = 7;
    SaveSystem::Instance->Hints = 2;
    SaveSystem::Instance->Save();
    disk.Forget("Hints");
    EXPECT_EQ(Launch().Hints, 10);
    EXPECT_EQ(disk.Get<int64_t>("Hints", 0), 10);
    EXPECT_EQ(disk.Get<int32_t>("A_HandsPlayed", 0), 7);
}

TEST_F(Saving, MissingKeysReadAsZeroAndUnknownOnesAreLeftAlone) {
    disk.Set("ChipsInGame", int64_t{77});
    disk.Set("AH_ListOfWinAtAllTabel4", true);
    disk.Set("A_NotifyStatus60", true);
    disk.Set("A_BlackjackHearths", 5);
    // A value of the wrong type reads like a missing key, so VipPoints is zero in the expected
    // state.
    disk.Set("VipPoints", std::string("many"));

    SavedState expected;
    // A stored balance marks this as an existing save, so the first run's start values such as
    // Sound stay off. Only the hints, the decks and the reshuffle point get a default other than
    // zero.
    expected.ChipsInGame = 77;
    expected.AH_ListOfWinAtAllTabel[4] = expected.ListOfAchievementCompletition[60].NotifyStatus = true;
    expected.Hints = 10;
    expected.RulesNumberOfDecks = 8;
    expected.RulesReshuffleAfter = 40;
    EXPECT_TRUE(expected == Launch());
    EXPECT_EQ(disk.Get("A_BlackjackHearths", 0), 5);
}

TEST_F(Saving, AnImpossibleIndexOrCountReadsAsItsDefault) {
    Launch();
    const Values good = disk.All();
    // Most entries lie just outside their range: avatar 4 of 0 to 3, or a reshuffle point of 101
    // where 100 still loads. The save before them held the defaults, so repair has to bring back
    // exactly that state.
    for (const auto& [key, value] : std::map<std::string, int32_t>{{"PlayerAvatar", 4},
                                                                   {"Language", 9},
                                                                   {"AdWallIndex", 5},
                                                                   {"LowMissionCounter", -1},
                                                                   {"TutorialMissionCounter", -9},
                                                                   {"RulesNumberOfDecks", 0},
                                                                   {"RulesReshuffleAfter", 101}}) {
        disk.Set(key, value);
    }
    Launch().Save();
    EXPECT_EQ(disk.All(), good);
}

TEST_F(Saving, AFramesSavesAreOneTransactionOfWhatChanged) {
    SaveSystem& save = Launch();
    disk.Transactions.clear();
    save.Save();
    game->Frame();
    save.RandChipsInGame();
    save.RandVIP();
    game->Wait(1);
    // The first Save changed nothing and leaves no transaction; the two calls that follow share a
    // frame and so one transaction, with just the keys that differ.
    EXPECT_THAT(disk.Transactions, testing::ElementsAre(Platform::Store::Keys{"ChipsInGame", "VipPoints"}));
}

TEST_F(Saving, AFailedFlushIsLoggedAndTheNextSaveRetriesIt) {
    SaveSystem& save = Launch();
    const Testing::LogCapture log;
    disk.Full = true;
    save.RandChipsInGame();
    game->Wait(1);
    // A full second passes with only one error, so a failed flush is not repeated frame by frame.
    EXPECT_EQ(log.Count(Log::Level::Error), 1);

    disk.Full = false;
    save.Save();
    game->Frame();
    // Nothing has changed since the failure, so the key had stayed pending until this Save.
    EXPECT_EQ(disk.Transactions.back(), Platform::Store::Keys{"ChipsInGame"});
}

TEST_F(Saving, ALaterCopyGoesAndDeleteIsUndoneByTheNextSave) {
    SaveSystem& save = Launch();
    const Ref<Object> copy = game->App.Scenes.Root().Instantiate(SaveTemplate);
    game->Frame();
    // The copy is destroyed within a frame, and Instance remains the first one.
    EXPECT_FALSE(copy);
    EXPECT_EQ(SaveSystem::Instance, &save);

    save.Delete();
    EXPECT_TRUE(disk.All().empty());
    save.Save();
    // Delete empties the store but not the fields in memory, so the next Save writes all the keys
    // again.
    EXPECT_EQ(disk.All().size(), 263u);
}

}  // namespace
