/*
 * Plays through achievements as a player meets them: hands raise the counters, a tier reached
 * brings a toast and a badge, and a claim on the screen pays chips and is saved. The fixture
 * starts games from chosen save values, taps by button name, and reads back the rows, the balance
 * and the save. A last test without the fixture spoils the data file in one place at a time and
 * expects startup to refuse it.
 */
#include <fmt/ranges.h>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progression/Achievement.h"
#include "game/progression/AchievementCompletedPopup.h"
#include "game/progression/AchievementsManager.h"
#include "game/shell/BackBtnScreenManager.h"
#include "platform/StartupError.h"
#include "support/Files.h"
#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
using Game::Achievement;
using State = Achievement::States;
namespace fs = std::filesystem;

class Achievements : public LobbyTest {
protected:
    void PlayAHand() {
        // A push, after which no advertisement plays.
        Deal(100, "10 10 10 10");
        Play("Stand");
        FinishRound();
    }

    Game::AchievementsManager& Manager() { return Managers<Game::AchievementsManager>(); }

    /// The rows on screen, from the top.
    std::vector<Achievement*> Shown() {
        // The manager's list is taken to be in screen order already. Only inactive rows are
        // dropped, so index 0 is the top row.
        std::vector<Achievement*> rows;
        for (const Engine::Ref<Achievement>& row : Manager().ListOfAchievements) {
            if (row->Owner().IsActive()) rows.push_back(row.Get());
        }
        return rows;
    }

    Achievement& Row(std::string_view claimButton) {
        for (const Engine::Ref<Achievement>& row : Manager().ListOfAchievements) {
            if (Achievement::ClaimButtonName(*row->Asset) == claimButton) return *row;
        }
        // A name without a row throws, so a mistyped button fails its test at once and is not
        // mistaken for an unclaimed tier.
        throw std::out_of_range(std::string(claimButton));
    }

    // Searches everything under the scene's parent, so toasts are counted wherever in the scene
    // they hang.
    size_t Toasts() {
        Engine::Object& scene = *Game::GameUtil::GetSceneManager()->Parent();
        return scene.GetAllInChildren<Game::AchievementCompletedPopup>().size();
    }

    // Each tier's claim is saved under its own slot number. A slot that was never written reads as
    // not claimed.
    bool Claimed(int slot) { return driver->Save->Get<bool>(fmt::format("A_CompletitionSave{}", slot), false); }

    float BadgeAlpha() { return Manager().ExclamationMarkOpenAchievementBtn->Alpha; }

    /// Two quick taps where the button is: the second lands on whatever has slid there by then.
    void DoubleTap(std::string_view claimButton) {
        // The place is worked out once, before the first tap. Looking the row up again for the
        // second tap would follow it to its new position and miss the case being tested.
        const Engine::Vec2 at = Row(claimButton).ClaimButton->Owner().WorldPosition();
        const Engine::Vec2 pixel = driver->Game.App.Screen.CanvasToPixels()(at);
        driver->Game.Touch(pixel);
        Wait(0.25);
        driver->Game.Touch(pixel);
    }
};

TEST_F(Achievements, AClaimPaysOnceUnderADoubleTapAndStaysClaimedAfterARestart) {
    // Declared first so that the saves outlive both lobbies opened in it.
    const TemporaryFolder folder;
    // Two tiers are ready, and the second takes the first one's place as soon as that is claimed.
    OpenLobbyIn(folder.Path(), {"A_HandsPlayed=100", "ChipsInGame=10000"});
    Do("tap Achievements");
    Wait(1);
    ASSERT_EQ(Shown().at(0), &Row("Claim:playHands1"));
    ASSERT_EQ(Shown().at(1), &Row("Claim:playHands2"));

    DoubleTap("Claim:playHands1");
    Wait(2);
    // One reward of 2,500 on top of 10,000. If the second tap had counted, either the first tier
    // would have paid twice or the second would be claimed.
    EXPECT_EQ(Balance(), 10'000 + 2'500);
    EXPECT_EQ(Claimed(0), true);
    EXPECT_EQ(Claimed(1), false);
    EXPECT_EQ(Saved("A_ObtainAchievements"), 1);
    EXPECT_EQ(Header().ChipText->Plain(), "12.50K") << "the last chip to land shows the balance";

    // Opened on the same folder without preset values, so the state below comes from what the
    // claim saved.
    OpenLobbyIn(folder.Path());
    Do("tap Achievements");
    Wait(1);
    EXPECT_EQ(Row("Claim:playHands1").State, State::Claimed);
    EXPECT_FALSE(CanPress("Claim:playHands1"));
    EXPECT_TRUE(CanPress("Claim:playHands2"));
    EXPECT_EQ(Balance(), 12'500);
}

TEST_F(Achievements, PlayThatReachesATierRaisesOneToastWhichOpensTheScreenWithTheHeader) {
    // One hand short of the first tier, so that a single hand crosses it.
    Open({"A_HandsPlayed=9"});
    PlayAHand();
    WaitUntil([&] { return Saved("A_HandsPlayed") == 10; });
    Wait(0.5);
    EXPECT_EQ(Toasts(), 1u);
    EXPECT_EQ(driver->Save->Get<bool>("A_NotifyStatus0", false), true);

    Do("tap AchievementToast");
    Wait(1);
    EXPECT_TRUE(Manager().IsOpen());
    EXPECT_TRUE(Manager().Profile->IsActiveInHierarchy()) << "the header comes along at the table";
    EXPECT_TRUE(CanPress("Claim:playHands1"));
    Do("tap Close");
    Wait(1);
    EXPECT_FALSE(Manager().Profile->IsActiveInHierarchy());

    // Another hand reaches no new tier, and the toast has gone on its own.
    PlayAHand();
    // Long enough for the first toast to leave, so that any toast found now would come from this
    // second hand.
    Wait(5);
    EXPECT_EQ(Toasts(), 0u);
}

TEST_F(Achievements, AHandsInARowTierOnceReachedStaysClaimableAfterLeavingTheTable) {
    // The run starts afresh at every table. No advertisement holds up leaving.
    Open({"A_PlayHandInRow=24", "Ads=false"});
    // Taken from the loaded data, so the loop plays as many hands as the tier asks for, starting
    // from 24.
    const int32_t goal = Row("Claim:PlayHandsInRow1").Asset->AmountToComplete;
    while (Saved("A_PlayHandInRow") < goal) PlayAHand();
    Wait(0.5);
    EXPECT_EQ(Row("Claim:PlayHandsInRow1").State, State::ReadyToClaim);

    Do("tap Pause");
    Wait(0.5);
    Do("tap Leave");
    WaitUntil([&] { return Scene() == "Menu"; });
    Wait(0.5);
    // The counter is back at 0, yet the tier stays ready below. Being claimable must therefore not
    // be worked out from the current run alone.
    EXPECT_EQ(Saved("A_PlayHandInRow"), 0);
    EXPECT_GT(BadgeAlpha(), 0.9f);

    Do("tap Achievements");
    Wait(1);
    EXPECT_EQ(Row("Claim:PlayHandsInRow1").State, State::ReadyToClaim);
    EXPECT_EQ(Row("Claim:PlayHandsInRow2").State, State::InProgress);
    const int64_t before = Balance();
    Do("tap Claim:PlayHandsInRow1");
    Wait(2);
    // The reward is read from the row's data and compared with the balance just before the claim,
    // so earlier hands do not matter.
    EXPECT_EQ(Balance(), before + Row("Claim:PlayHandsInRow1").Asset->RewardAmount);
}

TEST_F(Achievements, TheScreenShowsReadyThenInProgressThenClaimedAndHidesWhatCannotBeClaimed) {
    // What is saved, whether the badge is lit, and which hidden rows must show nevertheless.
    struct Case {
        Strings sets;
        bool badge;
        std::vector<std::string> hiddenShown;
    };
    // In the first case tier one is already claimed, but 150 hands also reach the second at 100,
    // so the badge is lit. Five hands reach nothing. The last two cases differ only in the claim:
    // it puts the badge out but keeps the hidden row on screen.
    const Case cases[] = {
        {{"A_HandsPlayed=150", "A_CompletitionSave0=true", "A_SplitCards=30"}, true, {}},
        {{"A_HandsPlayed=5"}, false, {}},
        // A hidden row shows once it can be claimed, and from then on.
        {{"A_RealEstate=1"}, true, {"Claim:ownRealEstate1"}},
        {{"A_RealEstate=1", "A_CompletitionSave57=true"}, false, {"Claim:ownRealEstate1"}},
    };
    for (const auto& [sets, badge, hiddenShown] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(sets, " ")));
        OpenLobbyIn({}, sets);
        Wait(0.5);
        EXPECT_EQ(BadgeAlpha() > 0.9f, badge);
        Do("tap Achievements");
        Wait(1);

        const std::vector<Achievement*> shown = Shown();
        for (size_t i = 1; i < shown.size(); ++i) {
            const Achievement &above = *shown[i - 1], &below = *shown[i];
            // The states are compared by their order in the enum, ready before in progress before
            // claimed. Within one state the row nearer to completion comes first.
            ASSERT_TRUE(above.State < below.State || (above.State == below.State &&
                                                      above.PercentageOfCompletition >= below.PercentageOfCompletition))
                << "row " << i;
            const Engine::Vec2 a = above.Owner().AnchoredPosition, b = below.Owner().AnchoredPosition;
            // Rows run from left to right and then down, with y growing upwards: the next row is
            // either lower or on the same line further right.
            EXPECT_TRUE(a.y > b.y || (a.y == b.y && a.x < b.x)) << "row " << i << " is out of place";
        }
        // The badge and the top row must agree: a lit badge means that something ready stands
        // first.
        EXPECT_EQ(shown.front()->State, badge ? State::ReadyToClaim : State::InProgress);
        for (const Engine::Ref<Achievement>& row : Manager().ListOfAchievements) {
            const std::string name = Achievement::ClaimButtonName(*row->Asset);
            const bool expected = !row->Asset->Hiden || std::ranges::count(hiddenShown, name) > 0;
            EXPECT_EQ(row->Owner().IsActive(), expected) << name;
        }
        // Four rows share a line and a line begun counts in full, so 9 rows need 3 lines. The
        // scroll area must be exactly that high for the last line to be reached.
        const float lines = std::ceil(static_cast<float>(shown.size()) / 4);
        EXPECT_EQ(Manager().ContainerForScroll->SizeDelta.y, lines * Game::AchievementsManager::LineHeight);
    }
}

TEST_F(Achievements, OpeningTheOpenScreenAgainRegistersNothingTwice) {
    OpenLobbyIn({}, {"A_HandsPlayed=10"});
    // Counted before the screen opens, so the test asks only what opening adds and does not depend
    // on what the lobby itself registered.
    const size_t base = Game::BackBtnScreenManager::Actions.size();
    Do("tap Achievements");
    Wait(1);
    // As the toast does while the screen is open.
    Manager().OpenAchievementsButton();
    Wait(1);
    // Opening twice leaves one back action. A second one would need a second press of back to
    // clear.
    EXPECT_EQ(Game::BackBtnScreenManager::Actions.size(), base + 1);
    EXPECT_EQ(Manager().ListOfAchievements.size(), Game::AchievementScriptable::Assets.size());

    // The claim's own handler is the only one: one tap pays once, and the badge goes out with the last ready row.
    const int64_t before = Balance();
    Do("tap Claim:playHands1");
    Wait(2);
    // A claim handler registered twice would show here as 5,000.
    EXPECT_EQ(Balance(), before + 2'500);
    EXPECT_LT(BadgeAlpha(), 0.1f);

    Do("back");
    Wait(1);
    EXPECT_FALSE(Manager().IsOpen());
    // Closing takes its own action away again, and the count is back where it began.
    EXPECT_EQ(Game::BackBtnScreenManager::Actions.size(), base);
    EXPECT_FALSE(CanPress("Close"));
}

TEST(AchievementData, IsRefusedWithTheFilesNameWhenARecordHasNoRowOrTwoOrARowIsUnsound) {
    // One replacement in the data file and a part of the message it must cause. A null complaint
    // marks a change that must be accepted.
    struct Damage {
        const char *find, *replacement, *complaint;
    };
    // The sought texts must match achievements.json to the letter, spaces included, so a change to
    // the data's layout has to be carried over here. Besides bad names and zero goals, they cover
    // rules between rows and other data: two rows on one tier, a tier with no place in the save,
    // and goals above the number of missions or achievements there are.
    const Damage cases[] = {
        {"{\"AchievementType\": \"BuyIaps\"", "{\"x\": 0, \"AchievementType\": \"BuyIaps\"", nullptr},
        {"\"BreakPiggy\", \"CompletitionSaveAccordingOrder\": \"None\"",
         "\"BuyIaps\", \"CompletitionSaveAccordingOrder\": \"None\"", "shares its tier"},
        {"\"BreakPiggy\", \"CompletitionSaveAccordingOrder\": \"None\"",
         "\"BreakPiggy\", \"CompletitionSaveAccordingOrder\": \"One\"", "not saved"},
        {"\"AchievementType\": \"watchAds\"", "\"AchievementType\": \"watchMovies\"", "watchMovies"},
        {"\"AmountToComplete\": 10,", "\"AmountToComplete\": 0,", "AmountToComplete"},
        {"\"RewardType\": \"Chips\"", "\"RewardType\": \"Gems\"", "Gems"},
        {"\"RewardAmount\": 100000, \"Hiden\": true", "\"RewardAmount\": 100000, \"Hiden\": false", "hidden"},
        {"\"Description\": \"Ach.completeTutorialMission.Description\", \"AmountToComplete\": 1,",
         "\"Description\": \"Ach.completeTutorialMission.Description\", \"AmountToComplete\": 16,",
         "more tutorial missions"},
        {"\"IncrementalOrder\": \"IV\", \"AmountToComplete\": 45,",
         "\"IncrementalOrder\": \"IV\", \"AmountToComplete\": 100,", "more achievements"},
    };
    for (const auto& [find, replacement, complaint] : cases) {
        SCOPED_TRACE(replacement);
        // Made anew for each case, so damage from one does not carry into the next.
        SpoiltResources resources;
        ASSERT_TRUE(resources.Spoil("achievements.json", find, replacement));

        if (!complaint) {
            EXPECT_NO_THROW(Drive::Driver({.Resources = resources.Path()})) << "an unknown field is let be";
            continue;
        }
        // Building the driver is enough to load the data. The error must name both the file and
        // the fault, so that whoever edits the data can find the spot.
        EXPECT_THAT([&] { Drive::Driver({.Resources = resources.Path()}); },
                    testing::ThrowsMessage<Platform::StartupError>(
                        testing::AllOf(testing::HasSubstr("achievements.json"), testing::HasSubstr(complaint))));
    }
}

}  // namespace
