#include "game/state/SaveSystem.h"

#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Game;
using Values = Platform::Store::Values;

/// Counts its transactions, and fails them on request.
class Disk : public Platform::Store {
public:
    std::vector<Keys> Transactions;
    bool Full = false;

    void Forget(const std::string& key) { values.erase(key); }

protected:
    Failure Write(const Keys& keys) override {
        if (Full) return "the disk is full";
        Transactions.push_back(keys);
        return {};
    }
    Failure Erase() override { return {}; }
};

class Saving : public testing::Test {
protected:
    static void SaveTemplate(Object& object) { object.Add<SaveSystem>().ListOfAvatarImages.resize(4); }

    /// Starts the game anew on the same disk.
    SaveSystem& Launch() {
        game.reset();
        game.emplace(disk, preferences, chance);
        game->App.Scenes.Root().Instantiate(SaveTemplate);
        game->Frame();
        return *SaveSystem::Instance;
    }

    Disk disk, preferences;
    Random chance{1};
    std::optional<Drive::Simulation> game;
};

TEST_F(Saving, AFirstRunStoresEveryKeyWithItsStartValue) {
    const SaveSystem& save = Launch();
    EXPECT_THAT(save.PlayerName, testing::MatchesRegex("Player[1-9][0-9]{3}"));
    EXPECT_TRUE(game->Device.ScreenKeptAwake);

    std::array<int, 4> ofType{};
    Values set;
    for (const auto& [key, value] : disk.All()) {
        ++ofType[value.index()];
        if (std::visit([](const auto& held) { return held != std::decay_t<decltype(held)>{}; }, value)) {
            set[key] = value;
        }
    }
    EXPECT_THAT(ofType, testing::ElementsAre(20, 91 + 3, 19 + 128, 1));
    EXPECT_EQ(set, (Values{{"ChipsInGame", int64_t{10'000}},
                           {"Hints", int64_t{10}},
                           {"PlayerName", save.PlayerName},
                           {"Vibration", true},
                           {"Sound", true},
                           {"Music", true},
                           {"Notification", true},
                           {"Ads", true},
                           {"PiggyFreeOpenLeft", 2},
                           {"RulesNumberOfDecks", 8},
                           {"RulesReshuffleAfter", 40}}));
    for (const char* key : {"A_BlackjackHearth", "BlackjackCountRateUs", "A_NotifyStatus60", "AH_ListOfWinAtAllTabel5",
                            "MC_BuyEstateTutorial"}) {
        EXPECT_TRUE(disk.HasKey(key)) << key;
    }
    EXPECT_EQ(save.ListOfAchievementCompletition.at(48).achievement,
              AchievementScriptable::Achievement::completeXmissions);
    EXPECT_EQ(save.ListOfAchievementCompletition.at(48).incremantalOrder,
              AchievementScriptable::SaveIncrementalOrder::Two);
}

TEST_F(Saving, EveryFieldSurvivesARestart) {
    SaveSystem& save = Launch();
    int32_t serial = 0;
    for (const SavedState::Key& key : save.Keys()) {
        if (auto* wide = std::get_if<int64_t*>(&key.field)) **wide = (int64_t{1} << 40) + ++serial;
        if (auto* narrow = std::get_if<int32_t*>(&key.field)) **narrow = ++serial;
        if (auto* flag = std::get_if<bool*>(&key.field)) **flag = ++serial % 3;
    }
    save.PlayerAvatar = save.Language = save.AdWallIndex = 3;
    save.RulesNumberOfDecks = 6;
    save.RulesReshuffleAfter = 100;
    save.Save();
    const SavedState before = save;
    EXPECT_TRUE(before == Launch());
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

TEST_F(Saving, AnImpossibleIndexOrCountReadsAsItsDefault) {
    Launch();
    const Values good = disk.All();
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
    EXPECT_THAT(disk.Transactions, testing::ElementsAre(Platform::Store::Keys{"ChipsInGame", "VipPoints"}));
}

TEST_F(Saving, AFailedFlushIsLoggedAndTheNextSaveRetriesIt) {
    SaveSystem& save = Launch();
    const Testing::LogCapture log;
    disk.Full = true;
    save.RandChipsInGame();
    game->Wait(1);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);

    disk.Full = false;
    save.Save();
    game->Frame();
    EXPECT_EQ(disk.Transactions.back(), Platform::Store::Keys{"ChipsInGame"});
}

TEST_F(Saving, ALaterCopyGoesAndDeleteIsUndoneByTheNextSave) {
    SaveSystem& save = Launch();
    const Ref<Object> copy = game->App.Scenes.Root().Instantiate(SaveTemplate);
    game->Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(SaveSystem::Instance, &save);

    save.Delete();
    EXPECT_TRUE(disk.All().empty());
    save.Save();
    EXPECT_EQ(disk.All().size(), 262u);
}

}  // namespace
