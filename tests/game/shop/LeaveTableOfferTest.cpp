/*
 * Checks the offer made to a player who leaves a table with winnings: first the rule that turns an
 * amount into an offer, then the way through the pause menu at a live table. The fixture wins real
 * rounds or writes a profit straight into a seat, presses Leave and follows the popup. An offer
 * that is claimed keeps the player at the table, while a skipped or absent one lets the leaving go
 * on to the menu. Balances are read before and after to show exactly what was granted.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/shell/Profile.h"
#include "game/shop/LeaveTablePopupOffer.h"
#include "game/shop/SpecialOffersManager.h"
#include "support/TableTest.h"

namespace {

using namespace Game;
using enum leaveTableOfferType;
using testing::Contains;
using testing::HasSubstr;

TEST(LeaveTableOffer, WinningsGiveTheirBandAndItsChips) {
    struct Case {
        int64_t winnings;
        leaveTableOfferType type;
        // The chips come on top of the winnings, so the word names one more than their multiple:
        // 560'000 with 1'120'000 more is three times as much, a triple.
        int64_t chips;
        std::string_view word;
    };
    // The amounts sit on both sides of the bands' edges, and a band includes its lower edge:
    // 24'999 still gets an advertisement, 25'000 gets nothing and 250'000 starts the products.
    const std::vector<Case> cases{
        {-40'000, None, 0, ""},
        {2'499, None, 0, ""},
        {2'500, Ads, 2'500, "LeaveTableOffer.Double"},
        {24'999, Ads, 24'999, "LeaveTableOffer.Double"},
        {25'000, None, 0, ""},
        {249'999, None, 0, ""},
        {250'000, Iap_1, 1'000'000, "LeaveTableOffer.Quintuple"},
        // Just past the 33 % line the offer is held to the band's top.
        {333'333, Iap_1, 1'000'000, "LeaveTableOffer.Quadruple"},
        {560'000, Iap_1, 1'120'000, "LeaveTableOffer.Triple"},
        {999'000, Iap_1, 1'000'000, "LeaveTableOffer.Double"},
        {1'000'000, Iap_2, 3'000'000, "LeaveTableOffer.Quadruple"},
        {2'400'000, Iap_2, 2'500'000, "LeaveTableOffer.Double"},
        {2'500'000, Iap_3, 7'500'000, "LeaveTableOffer.Quadruple"},
        {7'500'000, Iap_4, 30'000'000, "LeaveTableOffer.Quintuple"},
        // In single precision these round up to the band's top, and are doubled.
        {29'999'999, Iap_4, 29'999'999, "LeaveTableOffer.Double"},
        {30'000'000, Iap_5, 90'000'000, "LeaveTableOffer.Quadruple"},
        {75'000'000, Iap_6, 225'000'000, "LeaveTableOffer.Quadruple"},
        {199'999'999, Iap_6, 199'999'999, "LeaveTableOffer.Double"},
        {200'000'000, None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winnings);
        const LeaveTablePopupOffer::Offer offer = LeaveTablePopupOffer::OfferFor(c.winnings);
        EXPECT_EQ(offer.Type, c.type);
        EXPECT_EQ(offer.Chips, c.chips);
        EXPECT_EQ(offer.WordTerm, c.word);
    }
    EXPECT_STREQ(LeaveTablePopupOffer::ProductId(Iap_1), "blackjack.double1");
    EXPECT_STREQ(LeaveTablePopupOffer::ProductId(Iap_6), "blackjack.double6");
}

class LeavingWithWinnings : public Testing::TableTest {
protected:
    SpecialOffersManager& Offers() { return Managers<SpecialOffersManager>(); }
    // The tests using this open a table without bots, so the first seat is the player's; at()
    // throws if nobody is seated.
    Player& Seat() { return *Dealer().ListOfPlayersOnTable.at(0); }
    std::string Scene() { return driver->Game.App.Scenes.ActiveName(); }

    /// From the pause menu, which stays open under a claimed offer.
    void PressLeave() {
        // Pause is tapped only if Leave can't be pressed yet, because the menu may still be open
        // from an earlier call.
        if (!CanPress("Leave")) {
            Do("tap Pause");
            Wait(0.5);
        }
        Do("tap Leave");
        Wait(1);
    }
    // An ace and a ten against 17 is a blackjack, so no Stand is needed. Each bet of 2'000 wins
    // 3'000, and the two rounds make the 6'000 that falls in the advertisement's band.
    void WinTwoBlackjacks() {
        for (int round = 0; round < 2; ++round) {
            Deal(2'000, "11 10 10 7");
            FinishRound();
        }
    }
    void ExpectLeftWithBalance(int64_t balance) {
        WaitUntil([&] { return Scene() == "Menu"; }, 10);
        EXPECT_EQ(Balance(), balance);
    }
};

TEST_F(LeavingWithWinnings, AnAdvertisementDoublesSmallWinningsAndKeepsThePlayerAtTheTable) {
    Open({"ChipsInGame=100000", "Ads=0"});
    WinTwoBlackjacks();
    const int64_t won = Seat().PlayerProfit;
    ASSERT_EQ(won, 6'000);
    // Taken after the rounds were paid, so the balance already holds the winnings and the doubling
    // adds them once more.
    const int64_t before = Balance();
    PressLeave();
    EXPECT_THAT(Texts(), Contains(HasSubstr("You won 6K at this table")));

    Do("tap WatchAd");
    Wait(5.6);
    Do("tap Close");
    Wait(2.5);
    EXPECT_EQ(Balance(), before + won);
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_TRUE(Offers().LeaveTableAlreadyClaimed);
    EXPECT_EQ(driver->Game.App.Scenes.Root().Find("LeaveTableOffer"), nullptr);

    // No second offer this visit: the leave control goes straight on.
    PressLeave();
    ExpectLeftWithBalance(before + won);
}

TEST_F(LeavingWithWinnings, SkippingGoesOnLeavingOnceTheOfferIsGone) {
    Open({"ChipsInGame=100000", "Ads=0"});
    WinTwoBlackjacks();
    const int64_t before = Balance();
    PressLeave();
    Do("tap Skip");
    Wait(0.1);
    // Just after Skip, both the popup and the table are still there: the leaving waits for the
    // popup to go.
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_TRUE(driver->Game.App.Scenes.Root().Find("LeaveTableOffer"));
    ExpectLeftWithBalance(before);
}

TEST_F(LeavingWithWinnings, AProductGrantsTheChipsItShowsOnce) {
    Open({"ChipsInGame=100000", "Ads=0"});
    // Only the profit is written, not the chips, so the balance stays at 100'000. The purchase
    // adds 1'120'000, which makes the 1.22M shown at the seat.
    Seat().PlayerProfit = 560'000;
    const int64_t before = Balance();
    const int32_t payer = Saved("Payer");
    PressLeave();
    EXPECT_THAT(Texts(), Contains(HasSubstr("Get 1.12M more chips")));

    auto& popup = *driver->Game.App.Scenes.Root().Find("LeaveTableOffer")->Get<LeaveTablePopupOffer>();
    // Invoking the handler directly gets past the check that a real tap goes through, so the
    // second call shows that the purchase itself is granted once.
    popup.BuyBtn->OnClick.Invoke();
    popup.BuyBtn->OnClick.Invoke();
    EXPECT_FALSE(driver->Game.Tap(popup.BuyBtn->Owner().Name)) << "the popup takes no more presses";
    Wait(2.5);
    EXPECT_EQ(Balance(), before + 1'120'000);
    EXPECT_EQ(Saved("Payer"), payer + 1);
    EXPECT_EQ(Scene(), "Gameplay");
    EXPECT_EQ(Seat().ChipsAtTableText->Plain(), "1.22M");
    EXPECT_FALSE(Offers().CanShowLeaveTableOffer());
}

TEST_F(LeavingWithWinnings, OnlyThePlayersOwnSeatsCount) {
    OpenWithBots(1, {"Table=1", "ChipsInGame=100000"});
    for (const Ref<Player>& seat : Dealer().ListOfPlayersOnTable) {
        // A bot's 50'000'000 would fall in the band of Iap_5 if it counted, while the player's own
        // zero earns no offer, so Leave goes straight to the menu.
        seat->PlayerProfit = seat->Bot ? 50'000'000 : 0;
    }
    EXPECT_FALSE(Offers().CanShowLeaveTableOffer());
    PressLeave();
    ExpectLeftWithBalance(100'000);
}

}  // namespace
