/*
 * Runs the lobby in the simulated game and checks its table cards, header, scrolling row, music
 * and back key. A test opens the lobby with chosen save values, acts by taps, raw input or direct
 * calls on the header, lets simulated time pass, and then reads the scene, the labels or the save.
 * Time moves on only through the waits and plays, so their lengths are part of what is checked.
 * Helpers that touch the scene or the save need an open lobby first.
 */
#include "support/LobbyTest.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameEconomy.h"
#include "platform/Clock.h"
#include "sdk/Ticks.h"

namespace {

using namespace Game;

class Lobby : public Testing::LobbyTest {
protected:
    /// A "Gameplay" that only counts how often it is built.
    int CountTableLoads() {
        // The registration belongs to the driver's current game, so this is called after
        // OpenLobby, and again after each new one. The real table is not built, which leaves only
        // the count to look at.
        driver->Game.App.Scenes.Register("Gameplay", [this](Object&) { ++tableLoads; });
        return tableLoads;
    }

    void Refresh(int64_t chips, int64_t vipPoints = 0) {
        // The values go straight into the save, and the header shows them only once it is told to.
        // Leaving out vipPoints sets them back to 0.
        SaveSystem::Instance->ChipsInGame = chips;
        SaveSystem::Instance->VipPoints = vipPoints;
        Header().SetChipsAndVip(false, false);
        Wait(0.2);
    }

    int tableLoads = 0;
};

TEST_F(Lobby, ACardThatThePlayerCanAffordOpensItsTableAfterAMoment) {
    OpenLobby({"ChipsInGame=10000"});
    Do("tap Table2");
    // Together the two waits pin the delay: at 0.3 s the lobby is still there, and at 0.45 s the
    // table has replaced it.
    Wait(0.3);
    EXPECT_EQ(Scene(), "Menu");
    Wait(0.15);
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_EQ(SaveSystem::Instance->Table, 2);
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("Las Vegas")));
}

TEST_F(Lobby, OnlyTheFirstPressOfACardCountsWhileItsTableOpens) {
    // The second pair presses another card. Table must still be 1 afterwards, so a late press may
    // neither load a second table nor change the one already chosen.
    const std::vector<std::pair<std::string, std::string>> presses{{"Table1", "Table1"}, {"Table1", "Table0"}};
    for (const auto& [first, second] : presses) {
        OpenLobby({"ChipsInGame=10000"});
        CountTableLoads();
        Do("tap " + first);
        Do("tap " + second);
        Wait(1);
        EXPECT_EQ(tableLoads, 1) << first << ", " << second;
        EXPECT_EQ(SaveSystem::Instance->Table, 1) << first << ", " << second;
        // The fixture outlives each pass of the loop, so the count has to start again from zero by
        // hand.
        tableLoads = 0;
    }
}

TEST_F(Lobby, ACardThatThePlayerCannotAffordSaysSoAndStays) {
    // One chip short: the same card opens with 10,000 in the first test.
    OpenLobby({"ChipsInGame=9999"});
    // With the day's access pack bought already, there is nothing to offer.
    SaveSystem::Instance->AccessPackLastBuyTicks = Zelmor::Sdk::Ticks::From(Services().clock.UtcNow());
    CountTableLoads();
    Do("tap Table2");
    Wait(0.5);
    EXPECT_THAT(Texts(), testing::Contains("You don't have enough chips"));
    // The wait goes well past the 0.45 s in which an affordable table opens, so a load that was
    // merely late would show up here.
    Wait(2);
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_EQ(tableLoads, 0);
    // The refusal holds nothing back.
    Do("tap Table1");
    Wait(0.5);
    EXPECT_EQ(tableLoads, 1);
}

TEST_F(Lobby, ACardGlowsFromExactlyItsTablesMinimumBet) {
    OpenLobby();
    for (int table = 0; table < GameEconomy::TableCount; ++table) {
        const int64_t minimum = GameUtil::GetMinBetAtTable(table);
        Refresh(minimum - 1);
        EXPECT_FALSE(Glows(table)) << minimum - 1;
        Refresh(minimum);
        for (int other = 0; other < GameEconomy::TableCount; ++other) {
            // Minimum bets rise with the table's index, so a balance that just reaches one table's
            // minimum lights that card and those before it, and none after it.
            EXPECT_EQ(Glows(other), other <= table) << "table " << other << " at " << minimum;
        }
    }
}

TEST_F(Lobby, TheHeaderShortensTheBalanceToTwoDecimals) {
    OpenLobby();
    // The unit is chosen before rounding: 999,999 is below a million, so it is divided by 1,000
    // and 999.999 rounds to 1,000.00K. Whole results such as 20K drop their decimals, and there is
    // no unit above M.
    const std::pair<int64_t, const char*> cases[] = {{950, "950"},
                                                     {1'500, "1.50K"},
                                                     {20'000, "20K"},
                                                     {2'345'678, "2.35M"},
                                                     {999'999, "1,000.00K"},
                                                     {1'000'000, "1M"},
                                                     {10'000'000'000, "10,000M"},
                                                     {-20, "-20"}};
    for (const auto& [chips, shown] : cases) {
        Refresh(chips);
        EXPECT_EQ(Header().ChipText->Plain(), shown);
    }
}

TEST_F(Lobby, TheHeaderNamesTheVipLevelFromItsThreshold) {
    OpenLobby();
    // The level follows the exact points and not the rounded label: 1,499 reads 1.50K but is still
    // Bronze, while 1,500 reads the same and is Silver. Negative points stay at the lowest level.
    const std::tuple<int64_t, const char*, const char*> cases[] = {{0, "0\nBronze", "vip/0"},
                                                                   {1'499, "1.50K\nBronze", "vip/0"},
                                                                   {1'500, "1.50K\nSilver", "vip/1"},
                                                                   {15'000, "15K\nPlatinum", "vip/3"},
                                                                   {99'999, "100.00K\nDiamond", "vip/4"},
                                                                   {100'000, "100K\nRed Diamond", "vip/5"},
                                                                   {-1, "-1\nBronze", "vip/0"}};
    for (const auto& [points, shown, badge] : cases) {
        Refresh(0, points);
        EXPECT_EQ(Header().VipText->Plain(), shown);
        EXPECT_EQ(Header().VipImage->Sprite.Name(), badge);
    }
}

TEST_F(Lobby, APulseSwellsOnlyItsOwnLabelAndAlwaysSettles) {
    OpenLobby();
    Object& chips = Header().ChipText->Owner();
    Object& vip = Header().VipText->Owner();
    Header().SetChipsAndVip(true, false);
    Wait(0.1);
    EXPECT_GT(chips.Scale.x, 1.05f);
    EXPECT_EQ(vip.Scale, (Vec2{1, 1}));
    // This pulse starts while the first is still swelling. The scale must still end at exactly 1,
    // so a pulse may not take the swollen size it finds as its resting size.
    Header().SetChipsAndVip(true, false);
    Wait(1);
    EXPECT_EQ(chips.Scale, (Vec2{1, 1}));
}

TEST_F(Lobby, AGainRisesUnderTheBalanceClearOfTheScreensTitleAndGoes) {
    struct Case {
        const char* reward;
        std::function<void()> claim;
        /// The title of the screen that the gain rises over, if any.
        const char* title;
    };
    const std::vector<Case> cases{
        {"the wallet's advertisement", [&] { Do("tap Wallet"), Wait(6), Do("tap Close"); }, nullptr},
        {"a bronze wheel's prize", [&] { Play("Wheel"), Play("Spin"); }, "Lucky Wheels"},
    };
    for (const auto& [reward, claim, title] : cases) {
        SCOPED_TRACE(reward);
        OpenLobby();
        const int64_t before = SaveSystem::Instance->ChipsInGame;
        claim();
        // The label is looked up afresh on each call, because it goes away when the gain is over.
        // A null result is what ends the loop below.
        const auto gain = [&]() -> Engine::Text* {
            Object* label = driver->Game.App.Scenes.Root().Find("ChipGain");
            return label ? label->Get<Engine::Text>() : nullptr;
        };
        WaitUntil([&] { return gain() != nullptr; }, 20);
        // The expected text comes from what the save really gained, so the test needs no fixed
        // prize.
        const std::string shown = "+" + GameUtil::ThousandAndMilionToKM(SaveSystem::Instance->ChipsInGame - before);
        EXPECT_GT(SaveSystem::Instance->ChipsInGame, before);
        EXPECT_EQ(gain()->Plain(), shown);
        // It reads clear of the title of the screen below the header all the while it is seen.
        const auto labels = driver->Game.App.Scenes.Root().GetAllInChildren<Engine::Text>();
        // Without a title the predicate matches nothing and the search gives end, which the
        // assertion below expects. With a title, a missing label stops the test instead of
        // skipping the distance check.
        const auto named = std::ranges::find_if(labels, [&](Engine::Text* label) {
            return title && label->Plain() == title && label->Owner().IsActiveInHierarchy();
        });
        ASSERT_EQ(named == labels.end(), title == nullptr);
        double seen = 0;
        while (Engine::Text* text = gain()) {
            // Frames in which the label is less than half opaque count neither as seen nor towards
            // the distance check, so fading in and out over a title is allowed.
            if (text->Tint.a >= 0.5f) {
                if (seen == 0) {
                    EXPECT_THAT(Texts(), testing::Contains(shown));
                }
                seen += Drive::Simulation::FrameTime;
                if (named != labels.end()) {
                    const Engine::Text& other = **named;
                    const float apart = std::abs(text->Owner().WorldPosition().y - other.Owner().WorldPosition().y);
                    // Their letters, each a capital's height about its middle, do not meet.
                    EXPECT_GE(apart, Engine::TextLayout::Midline * (text->Style.size + other.Style.size))
                        << "at " << seen << " s";
                }
            }
            Wait(Drive::Simulation::FrameTime);
            ASSERT_LT(seen, 2) << "it stays";
        }
        EXPECT_GT(seen, 0.4);
        EXPECT_THAT(Texts(), testing::Not(testing::Contains(shown)));
    }
}

TEST_F(Lobby, TheHeaderShowsThePlayer) {
    OpenLobby({"PlayerName=<b>Zoë</b>", "PlayerAvatar=7"});
    // The tags come back in the plain text, which shows that a player's name is displayed as typed
    // and not read as markup.
    EXPECT_EQ(Header().PlayerName->Plain(), "<b>Zoë</b>");
    EXPECT_EQ(Header().Avatar->Sprite.Name(), "avatars/7");
}

TEST_F(Lobby, AHeaderWithoutLabelsAsAtATableRefreshesQuietly) {
    Open();
    // This header has none of its labels or images set, so each refresh has to cope with empty
    // fields, both when called directly and during the round below.
    Profile& header = GameUtil::GetSceneManager()->Add<Profile>();
    Wait(0.1);
    header.SetChipsAndVip(true, true);
    header.SetName();
    header.SetAvatar();
    Deal(5, "10 10 10 7");
    Play("Stand");
    FinishRound();
    // The player holds 10 and 10 against the dealer's 10 and 7, so 20 beats 17 and the bet of 5 is
    // won on top of 10,000.
    EXPECT_EQ(Balance(), 10'005);
}

TEST_F(Lobby, ACardGrowsWhileTheFingerRestsOnIt) {
    OpenLobby();
    // Pushed input is in pixels while objects stand in canvas units, so the positions are
    // converted first.
    const Transform toPixels = driver->Game.App.Screen.CanvasToPixels();
    Object& card = Card(0).Owner();
    const Vec2 onCard = toPixels(card.WorldPosition()), onHeader = toPixels(Header().ChipText->Owner().WorldPosition());
    const auto send = [&](Platform::InputEvent::Kind kind, Vec2 at) {
        driver->Game.App.Input.Push({kind, at.x, at.y});
        Wait(0.3);
    };
    using enum Platform::InputEvent::Kind;
    send(TouchDown, onCard);
    EXPECT_FLOAT_EQ(card.Scale.x, 1.03f);
    send(TouchMove, onHeader);
    EXPECT_FLOAT_EQ(card.Scale.x, 1);
    send(TouchMove, onCard);
    EXPECT_FLOAT_EQ(card.Scale.x, 1.03f);
    send(TouchUp, onCard);
    EXPECT_FLOAT_EQ(card.Scale.x, 1);
}

TEST_F(Lobby, AnArrowBringsTheNextCardToWhereTheLastOneWas) {
    // The sizes cover 16:9, a long phone and 4:3, because the width of the canvas decides how much
    // of the row is in view.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{1024, 768}}) {
        OpenLobby({}, size);
        ScrollView& row = *Managers<HighlightCard>().ScrollRect;
        const float firstAt = Card(0).Owner().WorldPosition().x;
        // There is nothing more to see to the left.
        EXPECT_FALSE(CanPress("ScrollLeft"));
        Play("ScrollRight");
        EXPECT_NEAR(Card(1).Owner().WorldPosition().x, firstAt, 1) << size.x;
        // The presses stop when the arrow can no longer be pressed, with six as a limit so that a
        // row that never ends fails instead of hanging. Position 1 is the right end.
        for (int press = 0; press < 6 && CanPress("ScrollRight"); ++press) Play("ScrollRight");
        EXPECT_FLOAT_EQ(row.Position(), 1);
        Play("ScrollLeft");
        EXPECT_LT(row.Position(), 1);
        EXPECT_TRUE(CanPress("ScrollRight"));
    }
}

TEST_F(Lobby, TheLobbyHasItsOwnMusicAndBackKey) {
    Open();
    driver->Game.App.Scenes.Load("Gameplay");
    Wait(1);
    SoundManager& sound = *SoundManager::Instance;
    EXPECT_EQ(sound.BackgroundMusic->Clip, sound.londonLoop);
    driver->Game.App.Scenes.Load("Menu");
    Wait(1);
    EXPECT_EQ(sound.BackgroundMusic->Clip, sound.menuLoop);
    Do("back");
    Wait(0.6);
    EXPECT_TRUE(CanPress("Quit"));
}

}  // namespace
