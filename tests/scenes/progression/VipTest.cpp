/*
 * Plays the VIP feature through a running game: the screen with its cards and progress bar, the
 * purchases, the countdown, the popup for changed points and the notice at the table. Most tests
 * open the lobby through the fixture with saved points, then tap, wait and move the game's clock.
 * They read the results from the save, from the manager's public fields or from the texts on
 * screen. The waits matter, because points are saved at once while the popup, the bar and the
 * header follow over later frames. Writing new points straight into the save is enough to make the
 * popup appear.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/VipCard.h"
#include "game/progression/VipManager.h"
#include "game/progression/VipPopup.h"
#include "game/shell/PopupController.h"
#include "game/shell/PopupMotion.h"
#include "platform/Clock.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"
#include "support/LobbyTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
using Game::VipCard;
using Game::VipManager;
namespace Ticks = Zelmor::Sdk::Ticks;

// 2,592,000 seconds, or 30 days. A period that has just begun therefore reads "29d 23h" as soon as
// its first second has passed.
constexpr int64_t PeriodSeconds = 720 * 3'600;

class Vip : public LobbyTest {
protected:
    /// The lobby of a returning player who has seen these points already, so that no popup covers the screen.
    void OpenWith(int64_t points, Strings sets = {}, const std::filesystem::path& folder = {}) {
        sets.push_back(fmt::format("VipPoints={}", points));
        // Despite its name this key takes points, not a level index. It must equal VipPoints,
        // since a difference between the two would be announced in a popup over the lobby.
        sets.push_back(fmt::format("LastVipIndex={}", points));
        OpenLobbyIn(folder, std::move(sets));
    }

    VipManager& Manager() { return Managers<VipManager>(); }
    int64_t Points() { return Saved<int64_t>("VipPoints"); }
    // Uses the game's own clock, which the "clock" command moves, in the same ticks as the saved
    // reset date, so the two can be subtracted.
    int64_t Now() { return Ticks::From(driver->Game.Clock.UtcNow()); }
    std::string Price(const std::string& key) {
        return Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(key)->ActiveItem().Price();
    }
    // Relies on the price label being the first child of the buy button's object. A level outside
    // the list throws at at() instead of reading past its end.
    std::string PriceOn(int level) {
        return Manager().ListOfVipCards.at(level)->VipBuyButton->Owner().Child(0).Get<Engine::Text>()->Plain();
    }
    // The search starts at the manager's parent, so it also finds popups that do not hang below
    // the manager itself.
    size_t Popups() { return Manager().Owner().Parent()->GetAllInChildren<Game::VipPopup>().size(); }
};

// Each row lists, for levels 0 to 5, the product that lifts a player with those points to that
// level. An empty entry marks a card at or below the current level. Products are not tied to one
// target: blackjack.vipupgrade6 leads to level 4 from 5,000 points, but to level 5 from 45,000.
TEST_F(Vip, EachCardAboveTheLevelSellsTheUpgradeFromTheLevelToIt) {
    const struct {
        int64_t points;
        std::array<const char*, 6> products;
    } cases[] = {
        {0,
         {"", "blackjack.vipupgrade1", "blackjack.vipupgrade2", "blackjack.vipupgrade3", "blackjack.vipupgrade4",
          "blackjack.vipupgrade5"}},
        {5'000, {"", "", "", "blackjack.vipupgrade3", "blackjack.vipupgrade6", "blackjack.vipupgrade7"}},
        {45'000, {"", "", "", "", "", "blackjack.vipupgrade6"}},
        {100'000, {"", "", "", "", "", ""}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.points);
        OpenWith(test.points);
        Do("tap Vip");
        Wait(1);
        const int current = Game::GameUtil::GetIndexOfVipFromVipPoints(test.points);
        for (int level = 0; level < 6; ++level) {
            const std::string product = test.products[level];
            // Where there is no upgrade to sell, the lookup still returns a product,
            // blackjack.chips1, so its answer alone does not tell whether a card can be bought.
            EXPECT_EQ(VipCard::GetIapID(current, level), product.empty() ? "blackjack.chips1" : product);
            // With an empty product both sides are false, so this line bears only on cards that
            // sell something; the lookup above covers the others.
            EXPECT_EQ(!product.empty() && CanPress("Buy:" + product), !product.empty()) << level;
            if (!product.empty()) {
                EXPECT_EQ(PriceOn(level), Price(product));
            }
            const VipCard& card = *Manager().ListOfVipCards[level];
            EXPECT_EQ(card.VipBadgeFrame->Tint.a, level == current ? 1 : 0);
        }
        // Compares pointers, not wording: the manager's countdown label is the very text object of
        // the current level's card.
        EXPECT_EQ(Manager().VipDaysLeftText.Get(), Manager().ListOfVipCards[current]->EndTimeText.Get());
        EXPECT_THAT(Manager().VipDaysLeftText->Plain(), testing::StartsWith("Ends in 29d 23h"));
    }
}

// The fourth upgrade lifts a player from 0 points to 45,000, the exact start of Diamond. The
// points and the new end date must be in the save after 0.1 seconds, long before the flying icons
// have landed and the header changes.
TEST_F(Vip, BuyingAnUpgradeLandsOnItsLevelAndStartsANewPeriod) {
    OpenWith(0);
    Do("tap Vip");
    Wait(1);
    Do("tap Buy:blackjack.vipupgrade4");
    Wait(0.1);
    EXPECT_EQ(Points(), 45'000);
    // The end date should lie one full period after now. Five seconds either way allow for the
    // game time that passes between the purchase and this check.
    EXPECT_NEAR(static_cast<double>(Saved<int64_t>("resetVipDateTicks") - Now()), PeriodSeconds * Ticks::PerSecond,
                5.0 * Ticks::PerSecond);
    Wait(2);
    EXPECT_EQ(Header().VipText->Plain(), "45K\nDiamond") << "the last icon to land refreshes the header";
    EXPECT_EQ(Popups(), 1u);
    Do("tap Close");
    Wait(1.5);
    EXPECT_FALSE(CanPress("Buy:blackjack.vipupgrade4"));
    EXPECT_FALSE(CanPress("Buy:blackjack.vipupgrade3"));
    // From Diamond only level 5 is left to buy, and it now sells the sixth upgrade instead of the
    // fifth, which it offered at 0 points.
    EXPECT_TRUE(CanPress("Buy:blackjack.vipupgrade6"));
    EXPECT_EQ(PriceOn(5), Price("blackjack.vipupgrade6"));

    // Opening it again changes nothing, and the back key closes it once.
    Do("tap HeaderVip");
    // Called directly while the screen is already open. A second opening that counted would need a
    // second back key, and the check below would find the container still active.
    Manager().OpenVIPButton();
    Wait(0.5);
    Do("back");
    Wait(1);
    EXPECT_FALSE(Manager().VIPContainer->IsActive());
    EXPECT_EQ(Scene(), "Menu");
}

// The full bar is 800 wide, with 160 for each of its five segments, however many points a segment
// spans. Platinum runs from 15,000 to 45,000, so 44,000 points fill 480 + 160 / 30,000 * 29,000,
// about 634.7.
TEST_F(Vip, TheBarFillsALevelsSegmentInProportion) {
    const struct {
        int64_t points;
        float width;
        // An empty `actual` leaves that label unchecked, while an empty `toNext` demands that its
        // label be invisible, as at the top level.
        std::string actual, toNext;
    } cases[] = {
        {1'500, 160, "Silver 1.5K", "3.5K to Gold"},
        {99'999, 640 + 160.0f / 55'000 * 54'999, "", "1 to Red Diamond"},
        {100'000, 800, "Red Diamond 100K", ""},
        {44'000, 480 + 160.0f / 30'000 * 29'000, "Platinum 44K", "1K to Diamond"},
    };
    OpenWith(0);
    Do("tap Vip");
    Wait(1);
    VipManager& vip = Manager();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.points);
        Game::SaveSystem::Instance->VipPoints = test.points;
        vip.SetVipScreen(false);
        // The width is compared almost exactly, so the bar has to be at rest by now.
        Wait(0.7);
        EXPECT_FLOAT_EQ(vip.Fill->Owner().SizeDelta.x, test.width);
        if (!test.actual.empty()) {
            EXPECT_EQ(vip.ActualVipText->Plain(), test.actual);
        }
        EXPECT_EQ(vip.ToNextVipText->Tint.a, test.toNext.empty() ? 0 : 1);
        if (!test.toNext.empty()) {
            EXPECT_EQ(vip.ToNextVipText->Plain(), test.toNext);
        }
    }
}

// From one day upwards the text gives days and hours, with only the hours padded to two digits.
// Below 86,400 seconds it changes to a clock: 25,509 seconds become 07:05:09.
TEST_F(Vip, TheCountdownShowsDaysAndHoursThenTheLastDayToTheSecond) {
    OpenWith(0);
    using std::chrono::seconds;
    EXPECT_EQ(VipManager::CountdownText(seconds(10 * 86'400)), "Ends in 10d 00h");
    EXPECT_EQ(VipManager::CountdownText(seconds(9 * 86'400 + 23 * 3'600)), "Ends in 9d 23h");
    EXPECT_EQ(VipManager::CountdownText(seconds(23 * 3'600 + 59 * 60 + 59)), "Ends in 23:59:59");
    EXPECT_EQ(VipManager::CountdownText(seconds(7 * 3'600 + 5 * 60 + 9)), "Ends in 07:05:09");
}

TEST_F(Vip, ThePeriodEndsOnceAndTheNewOneSurvivesARestart) {
    const TemporaryFolder folder;
    OpenWith(20'000, {}, folder.Path());
    Do("tap Vip");
    Wait(1);
    // Five seconds past the end, so the period runs out while the screen is open.
    Do(fmt::format("clock {}", PeriodSeconds + 5));
    Wait(0.5);
    // 20,000 less Platinum's 15,000 leaves 5,000, which is exactly Gold. A second deduction would
    // take Gold's 5,000 as well and leave 0.
    EXPECT_EQ(Points(), 5'000) << "Platinum loses Platinum's threshold, once";
    EXPECT_EQ(Manager().ListOfVipCards[2]->VipBadgeFrame->Tint.a, 1) << "the open screen shows the new level";
    const int64_t nextEnd = Saved<int64_t>("resetVipDateTicks");
    // The clock already stands past the old end date, so only a period counted afresh from about
    // now can pass.
    EXPECT_GT(nextEnd, Now() + (PeriodSeconds - 10) * Ticks::PerSecond);

    // The old game is gone before the next one starts on the same folder, so the points and the
    // end date can only come from what was saved there.
    driver.reset();
    driver.emplace(Drive::Options{.DataDir = folder.Path()});
    WaitUntil([&] { return Scene() != "Splash"; });
    Wait(1);
    EXPECT_EQ(Points(), 5'000);
    EXPECT_EQ(Saved<int64_t>("resetVipDateTicks"), nextEnd);
}

// 1,500 points are the first of Silver and 1,499 the last below it, so the two runs stand on
// either side of the limit.
TEST_F(Vip, AtTheTableTheNoticeComesInTheLastDayForSilverAndAbove) {
    for (const int64_t points : {1'500, 1'499}) {
        SCOPED_TRACE(points);
        Open({fmt::format("VipPoints={}", points), fmt::format("LastVipIndex={}", points)});
        VipManager& vip = Manager();
        // Leaves 24 hours and 30 seconds, just too early for the notice. The 60 seconds added
        // below bring it to about 23:59:30, which is why the pattern leaves only the seconds open.
        Do(fmt::format("clock {}", PeriodSeconds - 1'440 * 60 - 30));
        Wait(1);
        EXPECT_FALSE(vip.VipEndPopup->IsActive());
        Do("clock 60");
        Wait(1);
        EXPECT_EQ(vip.VipEndPopup->IsActive(), points >= 1'500);
        if (points < 1'500) continue;
        EXPECT_EQ(vip.VipEndPopup->AnchoredPosition.x, 0);
        EXPECT_EQ(vip.VipEndSaveRankText->Plain(), "Keep your Silver rank!");
        EXPECT_THAT(vip.VipEndText->Plain(), testing::MatchesRegex("23:59:[0-9][0-9]"));
        EXPECT_TRUE(CanPress("Vip"));
        ExpectCleanTexts("the notice", [&] {
            vip.VipEndPopup->SetActive(false);
            Wait(0.05);
        });
    }
}

// The wording depends on whether the level changed, the sound and the sparks only on the
// direction. 1,400 to 1,600 crosses Silver's 1,500, while 2,000 to 2,500 stays within Silver and
// merely reports more points.
TEST_F(Vip, ThePopupTellsOfTheChangeAndSoundsItsDirection) {
    const struct {
        int64_t from, to;
        std::string description;
        const char* sound;
        float sparks;
        // Where the strip comes to rest: the new level divided by 5. 20,000 points are level 3,
        // hence 0.6.
        float scroll;
    } cases[] = {
        {1'400, 1'600, "Congratulations! You reached a new VIP level.", "vipUpgrade", 1, 0.2f},
        {2'000, 2'500, "You collected more VIP points.", "vipUpgrade", 1, 0.2f},
        {120'000, 20'000, "The VIP period has ended and your level dropped.", "vipDowngrade", 0, 0.6f},
        {3'000, 2'000, "You have fewer VIP points now.", "vipDowngrade", 0, 0.2f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.from);
        OpenWith(test.from);
        // Drops the sounds counted while the lobby opened, so that the count of 1 below belongs to
        // this popup.
        driver->Game.Audio.TimesPlayed.clear();
        Game::SaveSystem::Instance->VipPoints = test.to;
        Wait(0.1);
        auto popups = Manager().Owner().Parent()->GetAllInChildren<Game::VipPopup>();
        ASSERT_EQ(popups.size(), 1u);
        Game::VipPopup& popup = *popups[0];
        EXPECT_EQ(popup.DescText->Plain(), test.description);
        EXPECT_EQ(popup.Badges[2].Sparks->Tint.a, test.sparks);
        Wait(2);
        EXPECT_EQ(driver->Game.Audio.TimesPlayed[test.sound], 1);
        EXPECT_NEAR(popup.VipPopupScrollrect->Position(), test.scroll, 0.001);
        EXPECT_THAT(popup.VipToNextRankText->Plain(), testing::HasSubstr(test.to >= 100'000 ? "Top" : "to"));
        ExpectCleanTexts("the popup");
        Do("back");
        Wait(1.5);
        EXPECT_EQ(Popups(), 0u);
    }
}

TEST_F(Vip, ThePopupsBadgesStandOutInTheMiddleOfTheStripAndFadeAwayFromIt) {
    OpenWith(5'000);
    Game::SaveSystem::Instance->VipPoints = 100'000;
    Wait(0.1);
    Game::VipPopup& popup = *Manager().Owner().Parent()->GetAllInChildren<Game::VipPopup>().at(0);
    // Gives a badge's scale and opacity. A badge without a CanvasGroup counts as fully opaque.
    const auto look = [&](int level) {
        const Engine::Object& badge = *popup.Badges[level].VipBadge;
        const auto* group = badge.Get<Engine::CanvasGroup>();
        return std::pair{badge.Scale.x, group ? group->Alpha : 1.f};
    };
    // The badge in the middle is whole, its neighbour `near` smaller and fainter, and `gone` hidden.
    const auto centred = [&](int level, int near, int gone) {
        EXPECT_EQ(look(level), std::pair(1.f, 1.f));
        EXPECT_GT(look(near).first, 0.5f);
        EXPECT_LT(look(near).first, 0.9f);
        EXPECT_LT(look(near).second, 0.8f);
        EXPECT_EQ(look(gone).first, 0);
    };
    // Gold in the middle, before the strip moves on to RedDiamond.
    Wait(0.5);
    centred(2, 3, 4);
    EXPECT_EQ(look(5).first, 0);

    // Under way, the nearer a badge is to the middle, the larger and the more opaque it is.
    Wait(0.35);
    // The position runs from 0 to 1 across six badges, so times 5 it is measured in levels: 0.4 is
    // Gold at 2, and 1 is RedDiamond at 5.
    const float middle = popup.VipPopupScrollrect->Position() * 5;
    // Both limits make sure that the strip is caught between its two resting places; at rest the
    // ordering below would say nothing about the movement.
    ASSERT_GT(middle, 2.2f);
    ASSERT_LT(middle, 4.8f);
    std::vector<int> nearestFirst{0, 1, 2, 3, 4, 5};
    // Sorts the levels by distance from the middle. With the middle at 3.4 the order is 3, 4, 2,
    // 5, 1, 0.
    std::ranges::sort(nearestFirst, {}, [&](int level) { return std::abs(static_cast<float>(level) - middle); });
    for (size_t i = 1; i < nearestFirst.size(); ++i) {
        // Equality is allowed because badges far from the middle are all at scale 0. The strict
        // comparison after the loop keeps a strip of equal badges from passing.
        EXPECT_GE(look(nearestFirst[i - 1]).first, look(nearestFirst[i]).first) << middle;
        EXPECT_GE(look(nearestFirst[i - 1]).second, look(nearestFirst[i]).second) << middle;
    }
    EXPECT_GT(look(nearestFirst[1]).first, look(nearestFirst[3]).first) << middle;

    Wait(1);
    centred(5, 4, 2);
}

TEST_F(Vip, TheInfoPopupAndAMoreInfoTabOpenOnceAndCloseFromOutside) {
    OpenWith(1'500);
    Do("tap Vip");
    Wait(1);
    Do("tap VipInfo");
    // A second opening on top of the tap. The single back key below must still close the popup.
    Manager().InfoBtn();
    Wait(1);
    ExpectCleanTexts("the info popup", [&] { Manager().SetVipScreen(true); });
    Manager().SetVipScreen(true);
    Do("back");
    Wait(1);
    EXPECT_FALSE(Manager().InfoPopup->Owner().IsActive());
    EXPECT_TRUE(Manager().VIPContainer->IsActive()) << "the back key closed only the popup";

    VipCard& card = *Manager().ListOfVipCards[3];
    // Remembered before the tab opens, because the card has to return to exactly this place once
    // it closes.
    const float home = card.Owner().AnchoredPosition.x;
    Do("tap MoreInfo3");
    Wait(0.5);
    EXPECT_TRUE(card.MoreInfoOpened());
    EXPECT_EQ(card.ContentText_2->Plain(), "    +20% chips on every purchase\n    Video rewards ×4");
    EXPECT_FALSE(CanPress("Buy:blackjack.vipupgrade4")) << "the rest of the screen waits for the tab to close";
    Do("tap MoreInfoClose");
    Wait(0.5);
    EXPECT_FALSE(card.MoreInfoOpened());
    EXPECT_EQ(card.Owner().AnchoredPosition.x, home);
    EXPECT_TRUE(CanPress("Buy:blackjack.vipupgrade4"));
}

}  // namespace
