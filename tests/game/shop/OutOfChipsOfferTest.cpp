/*
 * Follows the out-of-chips offer from the choice of its variant to the ways it can end. One test
 * checks the mapping of a roll and a payer flag to a variant, and another samples the shares which
 * that mapping gives through the manager. The rest open a table with 5 chips, spawn popups until
 * the wanted variant comes, and then buy, watch the advertisement or dismiss. They share one
 * ending: the popup must have left the shop manager's list and the scene before the balance and
 * the ignored flag are read.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/shop/OutOfChipsManager.h"
#include "game/shop/ShopManager.h"
#include "support/TableTest.h"

namespace {

using namespace Game;
using enum OutOfChipPopup::TypeOfOutOfChip;
using testing::HasSubstr;
using testing::Not;

TEST(OutOfChipsOffer, TheRollAndWhetherThePlayerPaidChooseTheVariant) {
    struct Case {
        int roll;
        bool payer;
        OutOfChipPopup::TypeOfOutOfChip type;
    };
    // The rolls 16, 17, 66 and 67 stand on both sides of the two boundaries, so a shift by one
    // fails. Of the rolls 0 to 99 the bands take 17, 50 and 33; a player who never paid has the
    // first two variants swapped and the third unchanged.
    const std::vector<Case> cases{
        {0, true, first},  {16, true, first},   {17, true, second}, {66, true, second}, {67, true, third},
        {99, true, third}, {16, false, second}, {17, false, first}, {66, false, first}, {67, false, third},
    };
    for (const auto& [roll, payer, type] : cases) {
        SCOPED_TRACE(testing::Message() << roll << (payer ? " payer" : " never paid"));
        EXPECT_EQ(OutOfChipsManager::TypeForRoll(roll, payer), type);
    }
}

class OutOfChips : public Testing::TableTest {
protected:
    OutOfChipsManager& Manager() { return Managers<OutOfChipsManager>(); }
    std::vector<Ref<Object>>& OpenPopups() { return Managers<ShopManager>().ListOfSpecialOffer; }
    bool Ignored() { return SaveSystem::Instance->OutOfChipsPopupIgnored; }

    /// Spawns popups, as the golden pack's trigger would, until one of that variant comes.
    OutOfChipPopup& Spawn(OutOfChipPopup::TypeOfOutOfChip type) {
        // The variant is drawn at random, so the number of turns varies. An unwanted popup is
        // closed and given time to leave before the next is spawned, which keeps the back of the
        // list the newest one.
        for (;;) {
            Manager().SpawnOutOfChip();
            Wait(1);
            OutOfChipPopup& popup = *OpenPopups().back()->Get<OutOfChipPopup>();
            if (popup.Type == type) return popup;
            popup.Close();
            Wait(1);
        }
    }
    void ExpectClosed() {
        Wait(2);
        EXPECT_TRUE(OpenPopups().empty());
        EXPECT_EQ(driver->Game.App.Scenes.Root().Find("OutOfChips"), nullptr);
        EXPECT_EQ(driver->Game.App.Scenes.Root().Find("ChipToAnimate"), nullptr);
    }
};

TEST_F(OutOfChips, TheSeededChanceFavoursTheSecondVariantForPayers) {
    Open({"Payer=1"});
    std::map<OutOfChipPopup::TypeOfOutOfChip, int> drawn;
    // With 4,000 draws a share of 0.50 has a standard deviation of about 0.008, so the tolerance
    // of 0.03 leaves room for chance and still tells 0.17, 0.33 and 0.50 apart.
    for (int draw = 0; draw < 4'000; ++draw) ++drawn[Manager().GetTypeOfPopup()];
    EXPECT_NEAR(drawn[first] / 4'000.0, 0.17, 0.03);
    EXPECT_NEAR(drawn[second] / 4'000.0, 0.50, 0.03);
    EXPECT_NEAR(drawn[third] / 4'000.0, 0.33, 0.03);
}

TEST_F(OutOfChips, EachPurchaseGrantsWhatItsPanelShowsOnce) {
    struct Case {
        int64_t vipPoints;
        OutOfChipPopup::TypeOfOutOfChip type;
        int offer;
        std::string shows, bonus;
        int64_t chips, vip;
        bool clearsIgnored;
    };
    // The VIP bonus is 5% at 1,500 points and 10% at 5,000: 10M becomes 11M. Points gained follow
    // the pack without its bonus, one for 10,000 chips, so 1,050,000 chips still bring 100.
    const std::vector<Case> cases{
        {0, first, 1, "1M", "", 1'000'000, 100, true},
        {1'500, first, 1, "1M", "+ 50K", 1'050'000, 100, true},
        {1'500, first, 2, "10M", "+ 500K", 10'500'000, 1'000, true},
        {1'500, second, 1, "7.5M", "+ 375K", 7'875'000, 750, false},
        {5'000, second, 2, "10M", "+ 1M", 11'000'000, 1'000, false},
        {1'500, third, 2, "7.5M", "+ 375K", 7'875'000, 750, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << static_cast<int>(c.type) << ", offer " << c.offer);
        Open({"ChipsInGame=5", fmt::format("VipPoints={}", c.vipPoints)});
        OutOfChipPopup& popup = Spawn(c.type);
        EXPECT_TRUE(Ignored());
        const std::string shown = (c.offer == 1 ? popup.ValueOfPackTextOffer1 : popup.ValueOfPackTextOffer2)->Plain();
        EXPECT_THAT(shown, HasSubstr(c.shows + " "));
        if (c.bonus.empty())
            EXPECT_THAT(shown, Not(HasSubstr("\n")));
        else
            EXPECT_THAT(shown, HasSubstr(c.bonus + " "));

        Button& buy = c.offer == 1 ? *popup.BuyBtnOffer1 : *popup.BuyBtnOffer2;
        buy.OnClick.Invoke();
        // Invoked on the handler directly, so the second call arrives whatever the screen shows by
        // then. A second grant would show in the balance and the VIP points below.
        buy.OnClick.Invoke();
        ExpectClosed();
        EXPECT_EQ(Balance(), 5 + c.chips);
        EXPECT_EQ(Saved<int64_t>("VipPoints"), c.vipPoints + c.vip);
        EXPECT_EQ(Ignored(), !c.clearsIgnored);
        EXPECT_EQ(Dealer().ListOfPlayersOnTable.at(0)->ChipsAtTableText->Plain(),
                  GameUtil::ThousandAndMilionToKM(5 + c.chips));
    }
}

TEST_F(OutOfChips, TheAdvertisementPaysByVipLevelAndClearsTheFlag) {
    for (const auto& [vipPoints, reward] : {std::pair{0, 2'500}, std::pair{100'000, 50'000}}) {
        SCOPED_TRACE(vipPoints);
        Open({"ChipsInGame=5", fmt::format("VipPoints={}", vipPoints), "AdsCounter=4"});
        Spawn(Manager().GetTypeOfPopup());
        Do("tap WatchAd");
        // Lets the advertisement run before its close button is tapped.
        Wait(5.6);
        Do("tap Close");
        ExpectClosed();
        EXPECT_EQ(Balance(), 5 + reward);
        EXPECT_EQ(Saved("AdsCounter"), 5);
        EXPECT_FALSE(Ignored());
    }
}

TEST_F(OutOfChips, LeftUnansweredItKeepsTheFlagAndGrantsNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"the close button", [&] { Do("tap Close"); }},
        {"the back key", [&] { Do("back"); }},
        {"the gold wheel", [&] { Do("tap SpinGold"); }},
    };
    for (const auto& [way, dismiss] : ways) {
        SCOPED_TRACE(way);
        Open({"ChipsInGame=5"});
        Spawn(third);
        dismiss();
        ExpectClosed();
        EXPECT_EQ(Balance(), 5);
        EXPECT_EQ(Saved("Payer"), 0);
        // Spawning sets the flag and dismissing must not clear it: the shop that opens by itself
        // in the lobby is tested with this same flag set.
        EXPECT_TRUE(Ignored());
    }
}

}  // namespace
