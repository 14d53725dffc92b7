/*
 * Plays the shop's timed offers through the lobby and the table, and checks when they open, what a
 * sale grants and when they may return. Tests seed the save through OpenLobby or Open, act by taps
 * or through the manager's handlers, then read the screen, the popups and SaveSystem::Instance.
 * Time moves in two ways: Wait lets motions and grants play out, while the clock command jumps
 * ahead by minutes or hours, and the two add up. Many expectations sit just before or just after a
 * limit, so the length and order of the waits are part of the test.
 */
#include "engine/text/Text.h"
#include "game/shell/PopupMotion.h"
#include "game/shop/SpecialOfferPopup.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/WorldTime.h"
#include "platform/Clock.h"
#include "sdk/Ticks.h"
#include "support/LobbyTest.h"

namespace {

using namespace Game;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// In seconds, the unit that both the clock command and TicksIn take.
constexpr int64_t Hour = 3'600;

class Offers : public Testing::LobbyTest {
protected:
    SpecialOffersManager& Manager() { return Managers<SpecialOffersManager>(); }
    bool IsOpen(const Ref<Object>& popup) { return popup->Get<PopupMotion>()->IsOpen(); }
    bool Shows(const Ref<Object>& object) { return object->IsActiveInHierarchy(); }

    /// Leaves the lobby and comes back, as a player does from a table.
    void EnterLobbyAgain() {
        // The wait leaves the new visit only 0.1 s old, so a caller can still look at the lobby
        // before a popup that opens 0.2 s into the visit.
        driver->Game.App.Scenes.Load("Menu");
        Wait(0.1);
    }

    void Clock(int64_t seconds) { Do(fmt::format("clock {}", seconds)); }

    static int64_t Now() { return Zelmor::Sdk::Ticks::From(Services().clock.UtcNow()); }
    // The save holds the ends of packs as absolute ticks, so a duration becomes a moment counted
    // from the current clock before the two are compared.
    static int64_t TicksIn(int64_t seconds) { return Now() + seconds * Zelmor::Sdk::Ticks::PerSecond; }

    /// Watches the wallet's advertisement to its end.
    void ClaimWallet() {
        Do("tap Wallet");
        // Six seconds bring the advertisement to the point where Close can be tapped, and the two
        // after it let the reward arrive. A lock that the claim starts has therefore run for a few
        // seconds when the caller looks.
        Wait(6);
        Do("tap Close");
        Wait(2);
    }
};

TEST_F(Offers, TheStarterPackComesOnTheSecondVisitReturnsEveryTwoMinutesAndEndsAfterTwoDays) {
    OpenLobby({"StarterPackSpawned=0", "ChipsInGame=10000"});
    EXPECT_TRUE(CanPress("Wallet"));
    EXPECT_FALSE(SaveSystem::Instance->StarterPackSpawned);

    EnterLobbyAgain();
    EXPECT_TRUE(SaveSystem::Instance->StarterPackSpawned);
    EXPECT_FALSE(IsOpen(Manager().StarterPackPopup));
    Wait(0.15);
    EXPECT_TRUE(IsOpen(Manager().StarterPackPopup)) << "0.2 s after the visit began";
    Wait(1);
    // The unfinished "47:59:5" matches 47:59:50 to 47:59:59, so the check holds for up to ten
    // seconds after the spawn.
    EXPECT_THAT(Texts(), Contains(HasSubstr("47:59:5"))) << "the whole hours count down";
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"250K", "Gold VIP level", "No ads"}));
    Do("tap Close");
    Wait(1);
    // The running pack's button takes the wallet's place in the lobby; the two swap back once the
    // pack ends.
    EXPECT_FALSE(CanPress("Wallet"));
    EXPECT_TRUE(CanPress("StarterPack"));

    // The first visit after the spawn opens it again, and later ones no sooner than two minutes apart. Each visit
    // itself takes a second or two.
    const std::vector<std::pair<int64_t, bool>> visits{{0, true}, {60, false}, {61, true}, {110, false}};
    for (const auto& [later, opens] : visits) {
        // The seconds are steps from the visit before, not from the spawn. 60 and 61 add up to
        // 121, past the two minutes since the last opening, while 110 and the short waits stay
        // below 120.
        Clock(later);
        EnterLobbyAgain();
        Wait(0.5);
        EXPECT_EQ(IsOpen(Manager().StarterPackPopup), opens) << later << " s later";
        if (opens) Do("back");
        Wait(1);
    }

    Clock(48 * Hour);
    Wait(0.5);
    EXPECT_TRUE(SaveSystem::Instance->StarterPackExpired);
    EXPECT_TRUE(CanPress("Wallet"));
    EXPECT_FALSE(CanPress("StarterPack"));
    // With the counter back at one, the next entry counts as a second visit again, which is what
    // spawned the pack before. Spawned was true then, so false below means that expiry cleared it
    // and the new visit left it so.
    SaveSystem::Instance->MenuOpenedCounter = 1;
    EnterLobbyAgain();
    Wait(1);
    EXPECT_FALSE(SaveSystem::Instance->StarterPackSpawned) << "it never returns";
}

TEST_F(Offers, APacksStruckPriceAddsUpWhatItHoldsAndIsWrittenAsItsPriceIs) {
    OpenLobby();
    // Each entry pairs a pointer to one of the manager's button handlers with the popup it opens,
    // so the loop calls the handler directly instead of waiting for the pack to be offered.
    for (const auto& [open, popup, struck] :
         {std::tuple{&SpecialOffersManager::StarterPackButton, Manager().StarterPackPopup, "USD 25.95"},
          {&SpecialOffersManager::GoldenPackButton, Manager().GoldenPackPopup, "USD 14.98"}}) {
        (Manager().*open)();
        Wait(1);
        const SpecialOfferPopup& offer = *popup->Get<SpecialOfferPopup>();
        EXPECT_EQ(offer.OldPriceText->Plain(), struck);
        EXPECT_THAT(offer.PriceText->Plain(), testing::StartsWith("USD "));
        Do("tap Close");
        Wait(1);
    }
}

TEST_F(Offers, AStarterPackSpawnedWithoutTrustedTimeStillRunsTwoDays) {
    OpenLobby({"StarterPackSpawned=0", "MenuOpenedCounter=1"});
    WorldTime::Instance->SystemTimeEqualsServeTime = false;
    EnterLobbyAgain();
    Wait(1);
    WorldTime::Instance->SystemTimeEqualsServeTime = true;
    Wait(0.5);
    EXPECT_TRUE(SaveSystem::Instance->StarterPackSpawned);
    EXPECT_FALSE(SaveSystem::Instance->StarterPackExpired);
    // The end is measured from this moment, not from the spawn. The five seconds of tolerance
    // cover the 1.5 s of waits since the visit began.
    EXPECT_NEAR(SaveSystem::Instance->resetStarterPackTicks, TicksIn(48 * Hour), 5 * Zelmor::Sdk::Ticks::PerSecond);
}

TEST_F(Offers, ADoubleTapOnBuyGrantsTheStarterPackOnce) {
    OpenLobby({"StarterPackSpawned=0", "ChipsInGame=10000", "MenuOpenedCounter=1"});
    EnterLobbyAgain();
    Wait(1.5);
    Do("tap Buy:blackjack.starterpack");
    // No Wait stands between the two taps, so the second comes before the first purchase has had
    // time to play out. A second grant would show as another StarterPackChips in the balance.
    driver->Game.Tap("Buy:blackjack.starterpack");
    Wait(3);
    EXPECT_EQ(Balance(), 10'000 + GameEconomy::StarterPackChips);
    EXPECT_EQ(Saved("Payer"), 1);
    EXPECT_TRUE(SaveSystem::Instance->StarterPackExpired);
    // The 10'000 chips held before and the pack's 250K.
    EXPECT_EQ(Header().ChipText->Plain(), "260K") << "the chips have landed";
    // The popup that tells of the Gold level it brought goes first.
    Do("back");
    Wait(1.5);
    EXPECT_FALSE(CanPress("StarterPack"));
    EXPECT_TRUE(CanPress("Wallet"));
}

TEST_F(Offers, TheGoldenPackStartsAtARefusedBetEndsAfterADayAndCoolsDownForAWeek) {
    Open({"ChipsInGame=5", "StarterPackExpired=1"});
    const auto refuse = [&] {
        Do("tap Chip2");  // 10 chips, more than the player has
        Wait(1);
    };
    refuse();
    EXPECT_TRUE(SaveSystem::Instance->GoldenPackSpawned);
    EXPECT_TRUE(IsOpen(Manager().GoldenPackPopup));
    EXPECT_THAT(Texts(), Contains(HasSubstr("23:59:5")));
    // The cooldown counts from the start of the pack, not from its end: 24 hours of running and
    // 168 hours of rest make 192.
    EXPECT_NEAR(SaveSystem::Instance->GoldenPackCooldown, TicksIn(192 * Hour), 5 * Zelmor::Sdk::Ticks::PerSecond);
    Do("back");
    Wait(1);
    EXPECT_TRUE(CanPress("GoldenPack"));
    refuse();
    EXPECT_TRUE(IsOpen(Manager().GoldenPackPopup)) << "a running pack opens again";
    Do("back");

    Clock(24 * Hour);
    Wait(1);
    EXPECT_TRUE(SaveSystem::Instance->GoldenPackExpired);
    EXPECT_FALSE(CanPress("GoldenPack"));
    // The steps add up with the 24 hours above. About six seconds of waits have also passed since
    // the spawn, so ten seconds held back put the second refusal roughly four seconds before the
    // 192 hours are over. The zero is written as int64_t because the list needs one element type.
    for (const int64_t later : {int64_t{0}, 168 * Hour - 10}) {
        Clock(later);
        refuse();
        EXPECT_FALSE(SaveSystem::Instance->GoldenPackSpawned) << "cooling down";
        EXPECT_TRUE(CanPress("WatchAd")) << "the offer for the empty-handed comes instead";
        Do("back");
        Wait(1);
    }
    Clock(10);
    refuse();
    EXPECT_TRUE(SaveSystem::Instance->GoldenPackSpawned) << "192 hours after the first";
}

TEST_F(Offers, BuyingTheGoldenPackEndsItButNotItsCooldown) {
    Open({"ChipsInGame=5", "StarterPackExpired=1"});
    Do("tap Chip2");
    Wait(1.5);
    // Read while the pack is running and compared exactly afterwards, so a purchase that set the
    // cooldown anew, even by a few seconds, would fail the test.
    const int64_t cooldown = SaveSystem::Instance->GoldenPackCooldown;
    Do("tap Buy:blackjack.golden");
    Wait(3);
    EXPECT_EQ(Balance(), 5 + GameEconomy::GoldenPackChips);
    EXPECT_TRUE(SaveSystem::Instance->GoldenPackExpired);
    EXPECT_EQ(SaveSystem::Instance->GoldenPackCooldown, cooldown);
    // The seat keeps its own chip count beside the saved balance, and a purchase made at the table
    // has to reach both.
    EXPECT_EQ(Dealer().ListOfPlayersOnTable.front()->PlayerChips, Balance()) << "the seat shows the chips";
}

TEST_F(Offers, TheHigherTablePackIsForPlayersBelowGoldOutsideTheTutorial) {
    struct Case {
        int64_t vipPoints;
        bool firstGame, opens;
    };
    // 4'999 and 5'000 lie on either side of the Gold threshold. The last case has no points at
    // all, so the tutorial alone keeps the popup shut.
    for (const auto& [vipPoints, firstGame, opens] :
         {Case{4'999, false, true}, Case{5'000, false, false}, Case{0, true, false}}) {
        Open({"StarterPackSpawned=0", fmt::format("VipPoints={}", vipPoints)});
        SaveSystem::Instance->FirstGame = firstGame;
        Manager().ToHigherTablePackButton();
        Wait(1);
        EXPECT_EQ(IsOpen(Manager().ToHigherTablePackPopup), opens)
            << vipPoints << (firstGame ? " in the tutorial" : "");
        if (!opens) continue;
        // It sells the golden pack's product without touching the golden pack.
        Do("tap Buy:blackjack.golden");
        Wait(2);
        // The sale lifts the player to the Gold threshold instead of adding to it: 4'999 points
        // become exactly VipPointsGold.
        EXPECT_EQ(SaveSystem::Instance->VipPoints, GameEconomy::VipPointsGold);
        EXPECT_FALSE(SaveSystem::Instance->GoldenPackSpawned || SaveSystem::Instance->GoldenPackExpired);
        EXPECT_FALSE(IsOpen(Manager().ToHigherTablePackPopup));
    }
}

TEST_F(Offers, TheWalletLocksForTwoMinutesAndAfterTheFifthClaimForAnHour) {
    // Three claims already count, so the first one below is the fourth of the cycle and gets the
    // short lock, and the next is the fifth, which resets the count to zero and locks for an hour.
    OpenLobby({"StarterPackSpawned=0", "ChipsInGame=10000", "RewardedAdsCount=3"});
    ClaimWallet();
    EXPECT_EQ(Balance(), 10'000 + 2'500);
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("01:5[0-9]")));
    EXPECT_FALSE(CanPress("Wallet"));
    Clock(121);
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("Free 2.50K"));

    // The fifth claim of the cycle, which the shop's free chips share.
    ClaimWallet();
    EXPECT_EQ(Balance(), 10'000 + 2 * 2'500);
    EXPECT_EQ(Saved("RewardedAdsCount"), 0);
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("59:[0-9][0-9]")));
    // 59 minutes leave just under one minute of the hour, so the wallet is still locked; the next
    // 60 seconds pass its end.
    Clock(59 * 60);
    Wait(0.5);
    EXPECT_FALSE(CanPress("Wallet"));
    Clock(60);
    Wait(0.5);
    EXPECT_TRUE(CanPress("Wallet"));
}

TEST_F(Offers, TheTutorialsWalletClaimIsFreeEvenWithoutTrustedTime) {
    Open({"StarterPackSpawned=0", "ChipsInGame=100"});
    SaveSystem::Instance->FirstGame = true;
    WorldTime::Instance->SystemTimeEqualsServeTime = false;
    Wait(0.1);
    Do("tap Wallet");
    // There is no advertisement to close here, so the claim pays after a plain wait, unlike in
    // ClaimWallet.
    Wait(2);
    EXPECT_EQ(Balance(), 100 + 2'500);
    EXPECT_EQ(SaveSystem::Instance->AdsRw, 0) << "no lock";
    EXPECT_TRUE(SaveSystem::Instance->TutorialWalletCollected);
    EXPECT_FALSE(CanPress("Wallet"));
    driver->Game.Tap("Wallet");
    Wait(2);
    EXPECT_EQ(Balance(), 100 + 2'500) << "once a visit, and then only for an advertisement";
}

TEST_F(Offers, TheAccessPackIsSoldOncePerUtcDay) {
    OpenLobby({"StarterPackSpawned=0", "ChipsInGame=10000"});
    // Up to a minute before midnight, UTC.
    const int64_t secondsToday =
        (Now() - Zelmor::Sdk::Ticks::AtUnixEpoch) / Zelmor::Sdk::Ticks::PerSecond % (24 * Hour);
    // The remainder above is the time since midnight in seconds. At 20:00:00 it is 72'000, so the
    // clock moves on by 86'400 - 60 - 72'000 = 14'340 seconds, to 23:59:00.
    Clock(24 * Hour - 60 - secondsToday);
    Do("tap Table3");
    Wait(1);
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({"Chips and VIP points to take your seat in RENO", "-33%", " 6M", " 600"}));
    Do("tap Buy:blackjack.access");
    driver->Game.Tap("Buy:blackjack.access");
    Wait(2);
    EXPECT_EQ(Balance(), 10'000 + GameEconomy::AccessPackChip);
    EXPECT_EQ(SaveSystem::Instance->VipPoints, GameEconomy::AccessPackVip);
    EXPECT_EQ(Header().ChipText->Plain(), "6.01M");
    EXPECT_EQ(driver->Game.App.Scenes.Root().Find("AccessPack"), nullptr);
    // The popup that tells of the VIP points it brought goes first.
    Do("back");
    Wait(1.5);

    // The pack raised the balance to 6.01M, enough for the table, so the chips go back to 10'000
    // to have the seat refused again.
    SaveSystem::Instance->ChipsInGame = 10'000;
    Do("tap Table3");
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("You don't have enough chips"));
    EXPECT_EQ(Manager().CanShowAccessPack(), accessPackCanBeShown::PackCooldown);
    // The sale took place in the last minute of the day, so one more minute crosses midnight. The
    // cooldown ends with the UTC date, not 24 hours after the sale.
    Clock(60);
    EXPECT_EQ(Manager().CanShowAccessPack(), accessPackCanBeShown::Yes) << "a new day";
}

TEST_F(Offers, TheAccessPackGivesWayToARunningStarterPackAndClosesWithoutASale) {
    OpenLobby({"StarterPackSpawned=0", "ChipsInGame=10000", "MenuOpenedCounter=1"});
    EnterLobbyAgain();
    Wait(1);
    Do("back");
    Wait(1);
    Do("tap Table4");
    Wait(1);
    EXPECT_TRUE(IsOpen(Manager().StarterPackPopup));
    Do("back");
    Wait(1);

    // Ends the pack by its flag alone, without moving the clock, so that the next table tap is
    // free to bring up the access pack.
    SaveSystem::Instance->StarterPackExpired = true;
    Do("tap Table5");
    Wait(1);
    EXPECT_THAT(Texts(), Contains(HasSubstr("MACAU")));
    Do("tap Close");
    Wait(1);
    EXPECT_EQ(driver->Game.App.Scenes.Root().Find("AccessPack"), nullptr);
    // The purchase stamp is what starts the day's cooldown; left at zero, it lets the pack be
    // offered again today.
    EXPECT_EQ(SaveSystem::Instance->AccessPackLastBuyTicks, 0);
}

}  // namespace
