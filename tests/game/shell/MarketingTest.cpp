/*
 * Drives the marketing panel in the simulated game and checks that its tools change the save, the
 * table, the cursor and the avatars as asked, and that the panel is absent without its flag. The
 * fixture starts a returning player on the splash and moves on to the lobby or the table, since
 * the tools do nothing before that. Tests tap the panel's controls by name and read the result
 * from the save, the labels or the live objects. The last test does the same through the separate
 * driver program, talking to it in lines of text and JSON.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/progression/Missions.h"
#include "game/shell/MarketingBuildManager.h"
#include "game/shell/MarketingComponents.h"
#include "game/table/DealerShoe.h"
#include "game/table/Player.h"
#include "support/LogCapture.h"
#include "support/Process.h"
#include "support/TableTest.h"

namespace {

using namespace Testing;
using Game::MarketingBuildManager;
using nlohmann::json;
using testing::Contains;
using testing::Not;

class Marketing : public TableTest {
protected:
    /// A returning player with the marketing panel, on the splash until the first frames have run.
    void Start(Strings sets = {}) {
        sets.emplace_back("TermsAgreed=1");
        AsReturningPlayer(sets);
        // The old driver is destroyed before the new one is built, so two games never exist side
        // by side.
        driver.reset();
        driver.emplace(Drive::Options{.Sets = std::move(sets), .Marketing = true});
    }
    void StartInLobby(Strings sets = {}) {
        Start(std::move(sets));
        WaitUntil([&] { return driver->Game.App.Scenes.ActiveName() == "Menu"; });
        Wait(0.5);
    }
    void StartAtTable(Strings sets = {}) {
        sets.emplace_back("Table=0");
        Start(std::move(sets));
        // The wait leaves the splash behind before the panel is used.
        Wait(0.6);
        OpenPanel();
    }

    MarketingBuildManager& Panel() {
        return *driver->Game.App.Scenes.PersistentRoot().Find("MarketingBuild")->Get<MarketingBuildManager>();
    }
    void OpenPanel() {
        Do("tap MarketingTools");
        Wait(0.3);
    }
    void Enter(const std::string& field, const std::string& typed) {
        // Typing alone applies nothing: the value goes into the field named after the tool with
        // Value added, and the tap on the tool itself then submits it.
        Do("tap " + field + "Value");
        Do("type " + typed);
        Do("tap " + field);
    }
    bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
    Game::Player& HumanSeat() {
        for (const auto& seat : Dealer().ListOfPlayersOnTable) {
            if (!seat->Bot) return *seat;
        }
        // Throwing stops the test with a clear reason, where a reference to a missing seat could
        // not be returned at all.
        throw std::logic_error("no human seat");
    }
};

TEST_F(Marketing, WithoutTheFlagNoPartOfThePanelIsMade) {
    Open();
    EXPECT_EQ(driver->Game.App.Scenes.PersistentRoot().Find("MarketingBuild"), nullptr);
    EXPECT_EQ(Game::GameUtil::GetSceneManager()->Get<Game::MarketingComponents>(), nullptr);
    EXPECT_THAT(driver->Game.Controls(), Not(Contains("MarketingTools")));
    EXPECT_EQ(driver->Game.App.Scenes.Root().Find("PlainPlaying"), nullptr);
}

TEST_F(Marketing, OnTheSplashTheToolsDoNothing) {
    Start({"resetLuckyWheelTicks=5", "ChipsInGame=1000"});
    ASSERT_EQ(driver->Game.App.Scenes.ActiveName(), "Splash");
    OpenPanel();
    // Opening the panel lets 0.3 s pass, so the scene is checked again. Had the splash ended
    // meanwhile, the taps below would be tested in the wrong scene.
    ASSERT_EQ(driver->Game.App.Scenes.ActiveName(), "Splash");
    Enter("SetChips", "250000");
    for (const char* tool : {"ResetWheels", "HideWallet", "Hand", "AddAchievements", "WinRate"})
        Do(fmt::format("tap {}", tool));
    EXPECT_EQ(Saved<int64_t>("ChipsInGame"), 1000);
    EXPECT_EQ(Saved<int64_t>("resetLuckyWheelTicks"), 5);
    EXPECT_EQ(Saved("A_HandsPlayed"), 0);
    EXPECT_TRUE(Panel().WalletShown());
    EXPECT_FALSE(Panel().HandWanted());
    EXPECT_FALSE(Panel().WinRate100());
}

TEST_F(Marketing, ATypedValueThatIsNotAWholeNumberInRangeChangesNothing) {
    StartInLobby({"ChipsInGame=1000", "VipPoints=20"});
    OpenPanel();
    EXPECT_TRUE(Shows("1000") && Shows("20")) << "the placeholders show the values as they are";
    // These cover trailing letters, a sign, an exponent, an empty field, hexadecimal, and a
    // 20-digit number beyond the 19 digits that a signed 64-bit integer can hold.
    for (const char* typed : {"12abc", "-5", "1e9", "", "99999999999999999999", "+7", "0x10"}) {
        Enter("SetChips", typed);
        Enter("SetVip", typed);
        EXPECT_EQ(Saved<int64_t>("ChipsInGame"), 1000) << typed;
        EXPECT_EQ(Saved<int64_t>("VipPoints"), 20) << typed;
    }
    Enter("SetChips", "250000");
    Enter("SetVip", "1500");
    EXPECT_EQ(Saved<int64_t>("ChipsInGame"), 250'000);
    EXPECT_EQ(Saved<int64_t>("VipPoints"), 1500);
    Wait(1);
    // The header abbreviates the balance while the placeholders give it in full, so the two texts
    // tell which of them was refreshed.
    EXPECT_TRUE(Shows("250K")) << "the header";
    EXPECT_TRUE(Shows("250000") && Shows("1500")) << "the placeholders";
}

TEST_F(Marketing, AtTheTableTheValuesReachTheHumanSeat) {
    StartAtTable({"ChipsInGame=1000"});
    Enter("SetChips", "250000");
    Enter("SetVip", "5000");
    EXPECT_EQ(HumanSeat().PlayerChips, 250'000);
    // The image is picked by level, counting from 0. In the lobby's test 1,500 points give level 1
    // and 15,000 give level 3; 5,000 lie between them, at level 2.
    EXPECT_EQ(HumanSeat().VipImage->Sprite, HumanSeat().ListOfVipImage.at(2)) << "gold";
}

TEST_F(Marketing, HiddenPartsVanishFromSightButStillTakeTouches) {
    StartAtTable();
    const std::string balance = HumanSeat().ChipsAtTableText->Plain();
    ASSERT_TRUE(Shows(balance) && Shows("Deal"));
    Do("tap HideBalance");
    Do("tap HideButtons");
    Do("tap HideWallet");
    EXPECT_FALSE(Shows(balance));
    EXPECT_FALSE(Shows("Deal"));
    // Hiding changes only what is seen: the button is gone from the texts but stays among the
    // controls that can be pressed.
    EXPECT_THAT(driver->Game.Controls(), Contains("Deal"));

    Bet(50);
    Do("tap Deal");
    Wait(1);
    EXPECT_NE(Dealer().Phase(), Game::RoundPhase::Betting) << "a hidden button still deals";

    // The same tools work as switches, so a second tap brings the parts back. The balance is read
    // anew below because the bet has changed it since.
    Do("tap HideBalance");
    Do("tap HideButtons");
    Wait(3);
    EXPECT_TRUE(Shows(HumanSeat().ChipsAtTableText->Plain()));
}

TEST_F(Marketing, ThePlainButtonsPlayTheRound) {
    StartAtTable();
    EXPECT_THAT(driver->Game.Controls(), Not(Contains("PlainDeal")));
    Do("tap PlainButtons");
    Bet(50);
    // Cards go out in turn, player first: the player gets 10 and 10, the dealer 9 and 7. The pair
    // matters, as it is a hand that can be split.
    Do("cards 10 9 10 7");
    Do("tap PlainDeal");
    WaitFor(Game::RoundPhase::Turns);
    WaitUntil([&] { return CanPress("PlainHit"); });
    const auto controls = driver->Game.Controls();
    EXPECT_THAT(controls, Contains("PlainDouble"));
    EXPECT_THAT(controls, Not(Contains("PlainSplit")));
    // Double and split share one place among the plain buttons, and this switch chooses which of
    // them is there, even when the hand allows both.
    Do("tap SwapSplit");
    EXPECT_THAT(driver->Game.Controls(), Contains("PlainSplit"));
    EXPECT_THAT(driver->Game.Controls(), Not(Contains("PlainDouble")));
    Do("tap PlainStand");
    Wait(1);
    EXPECT_NE(Dealer().Phase(), Game::RoundPhase::Turns);

    Do("tap PlainButtons");
    EXPECT_THAT(driver->Game.Controls(), Not(Contains("PlainHit")));
}

TEST_F(Marketing, TheShoeSwitchesAreSetAndChangeNoDeal) {
    StartAtTable();
    std::vector<std::string> shown;
    // Eleven presses make one full turn: 2 to 10 take nine, the ace is the tenth, at index 9, and
    // the eleventh is Off again. The two presses after the loop therefore stop at 3.
    for (int press = 0; press < 11; ++press) {
        Do("tap ForcedSplit");
        shown.push_back(Panel().SplitCardsText->Plain());
    }
    EXPECT_EQ(shown.front(), "Cards:\n2");
    EXPECT_EQ(shown[9], "Cards:\nA");
    EXPECT_EQ(shown.back(), "Cards:\nOff");
    Do("tap ForcedSplit");
    Do("tap ForcedSplit");
    Do("tap WinRate");
    Game::DealerShoe& shoe = Managers<Game::DealerShoe>();
    EXPECT_TRUE(shoe.SplitForced && shoe.WinRate100IsActive);
    EXPECT_EQ(shoe.ValueOfForcedSplit, 3);
    EXPECT_TRUE(Shows("ON"));

    // Cards alternate between player and dealer, so the seat gets the first and third, 10 and 6.
    // Forced pairs of 3 are switched on, yet the hand comes out as laid down.
    Deal(50, "10 9 6 7");
    EXPECT_EQ(TableState()["seats"][0]["cards"], json::parse("[10,6]"));
}

TEST_F(Marketing, TheHandFollowsTheFingerAndComesBackInTheNextScene) {
    StartAtTable();
    Do("tap Hand");
    Game::Object* hand = Panel().HandCursor();
    ASSERT_NE(hand, nullptr);
    Do("touch 900 500");
    Wait(1);
    const Engine::Vec2 finger = driver->Game.App.Input.Pointer();
    // A tolerance is needed because the cursor only has to be near the finger, not exactly on it.
    EXPECT_LT((hand->WorldPosition() - finger).Length(), 30);
    Do("tap Hand");
    Wait(0.1);
    EXPECT_EQ(Panel().HandCursor(), nullptr);

    // The hand is switched on again before leaving. The cursor must then be asked for anew, since
    // the earlier pointer refers to one that has already been put away.
    Do("tap Hand");
    Do("tap MarketingTools");
    Wait(0.5);
    Play("Pause");
    Play("Leave");
    WaitUntil([&] { return driver->Game.App.Scenes.ActiveName() == "Menu"; });
    Wait(0.5);
    EXPECT_NE(Panel().HandCursor(), nullptr);
}

TEST_F(Marketing, WheelsMissionsAndAchievementsMoveOn) {
    // The ticks start at values other than 0, so that a reset to 0 can be told from a tool that
    // did nothing.
    StartAtTable({"resetLuckyWheelTicks=5", "resetLuckySilverTicks=6"});
    Do("tap ResetWheels");
    EXPECT_EQ(Saved<int64_t>("resetLuckyWheelTicks"), 0);
    EXPECT_EQ(Saved<int64_t>("resetLuckySilverTicks"), 0);

    const int32_t hands = Saved("A_HandsPlayed"), splits = Saved("A_SplitCards");
    Do("tap AddAchievements");
    EXPECT_EQ(Saved("A_HandsPlayed"), hands + 20);
    EXPECT_EQ(Saved("A_SplitCards"), splits + 5);

    Game::Missions& missions = Managers<Game::Missions>();
    // Without an active mission there would be no counter to move, so the test stops here instead
    // of failing further down.
    ASSERT_NE(missions.ActiveMission(), nullptr);
    const int32_t before = missions.TempAmountCounter;
    Do("tap AddMission");
    EXPECT_GT(missions.TempAmountCounter, before);
    for (int press = 0; press < 12; ++press) Do("tap AddMission");
    EXPECT_TRUE(missions.IsComplete());
}

TEST_F(Marketing, OnlyAReadablePictureBecomesAnAvatar) {
    StartInLobby();
    OpenPanel();
    const size_t avatars = Game::SaveSystem::Instance->ListOfAvatarImages.size();
    const auto pick = [&](std::vector<std::filesystem::path> answer) {
        // The answer is queued before the tap, because the picker is asked for it as soon as the
        // tool is pressed.
        driver->Pictures.Answers.push_back(std::move(answer));
        Do("tap LoadAvatar");
        Wait(0.2);
    };
    const std::filesystem::path resources = Desktop::Folders::Resources();
    LogCapture log;
    // In order: nothing chosen, a folder, a file that is no picture, and a path that does not
    // exist. None may add an avatar, and the log has to name both kinds of refusal.
    pick({});
    pick({resources / "art"});
    pick({resources / "data/settings.json"});
    pick({resources / "no such picture.png"});
    EXPECT_EQ(Game::SaveSystem::Instance->ListOfAvatarImages.size(), avatars);
    EXPECT_TRUE(log.Contains("is not a picture") && log.Contains("is not a file"));

    pick({resources / "art/demo/backdrop@1x.png"});
    ASSERT_EQ(Game::SaveSystem::Instance->ListOfAvatarImages.size(), avatars + 1);
    const Engine::Sprite added = Game::SaveSystem::Instance->ListOfAvatarImages.back();
    // Whatever the shape of the chosen picture, the avatar comes out square and at most 512 on a
    // side.
    EXPECT_EQ(added.Size().x, added.Size().y) << "square";
    EXPECT_LE(added.Size().x, 512);

    ASSERT_FALSE(driver->Pictures.Requests.empty());
    const auto& request = driver->Pictures.Requests.back();
    EXPECT_EQ(request.title, "Load Files and Folders");
    EXPECT_EQ(request.extensions, (std::vector<std::string>{".jpg", ".png"}));
}

/// The driver program itself, as CI runs it.
std::vector<json> Drive(std::vector<std::string> arguments, std::string_view script) {
    // The program lies next to the resources folder, and its path goes in front as the first
    // argument, ahead of the caller's own.
    arguments.insert(arguments.begin(), Desktop::Folders::Resources().parent_path() / "blackjack-drive");
    Process process(arguments, script);
    // The program has to finish before its output is split, one JSON answer to a line.
    EXPECT_EQ(process.Wait(), 0);
    std::vector<json> answers;
    std::istringstream lines(process.Output());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
}

TEST(MarketingDriver, TheFlagAddsThePanelWhoseToolsChangeTheSave) {
    const std::vector<json> answers =
        Drive({"--marketing", "--set", "TermsAgreed=1", "--set", "PopupAtStartShowed=1", "--set", "TutorialLucky=1",
               "--set", "StarterPackExpired=1", "--set", "resetLuckySilverTicks=9"},
              "wait 6\ntap MarketingTools\nwait 1\ntap SetChipsValue\ntype 250000\ntap SetChips\ntap ResetWheels\n"
              "wait 1\nstate\ntexts\n");
    // The script has ten commands and each gets one answer, so state is at index 8 and texts at
    // index 9.
    ASSERT_EQ(answers.size(), 10u);
    for (const json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
    EXPECT_EQ(answers[8]["saved"]["ChipsInGame"], 250'000);
    EXPECT_EQ(answers[8]["saved"]["resetLuckySilverTicks"], 0);
    EXPECT_THAT(answers[9]["texts"].dump(), testing::HasSubstr("\"250K\""));
    EXPECT_THAT(answers[9]["texts"].dump(), testing::HasSubstr("Marketing tools"));
}

}  // namespace
