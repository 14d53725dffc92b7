/*
 * Presses buy buttons in the shop, the lobby, at the table and in offers, and checks that two
 * quick taps count as one purchase. A table of places pairs a starting save and a way to bring the
 * buttons on screen with the products sold there. For each product the test builds the scene anew,
 * runs the place's callback, taps twice and compares the purchase counters. The callbacks receive
 * the fixture when they are called, so the table is built once and holds no particular test. The
 * last test checks the other side: once the purchase time has passed, the same button sells again.
 */
#include "game/shell/PopupController.h"
#include "game/shop/OutOfChipPopup.h"
#include "game/shop/OutOfChipsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/shop/VipBundlePack.h"
#include "sdk/IAPManager.h"
#include "support/LobbyTest.h"

namespace {

using namespace Game;

// Declared ahead because the two types need each other: a place's callback takes the fixture, and
// the fixture's Go takes a place.
class Purchases;

/// Where a buy button is on screen, and the products that its buttons there sell.
struct Place {
    const char* what;
    // Save values in the form "Key=value", applied when the scene is opened.
    std::vector<std::string> sets;
    bool atTable;
    /// Brings the buttons on screen once the scene has settled.
    std::function<void(Purchases&)> open;
    // Each key is tried in a scene of its own, so one purchase can't affect the button of the
    // next.
    std::vector<std::string> keys;
    /// The control that sells them, when it is not named for the product.
    std::string control = {};
};

class Purchases : public Testing::LobbyTest {
public:
    // Starts from a fresh scene for one product of the place. The settings are copied because the
    // place is shared by all its keys, and the advertisement setting depends on the key.
    void Go(const Place& place, const std::string& key) {
        std::vector<std::string> sets = place.sets;
        // No advertisement comes between, but the no-ads pack is for sale only while they are on.
        if (key != "blackjack.noads") sets.emplace_back("Ads=0");
        if (place.atTable) {
            Open(sets);
        } else {
            OpenLobby(sets);
        }
        // The VIP popup that a purchase may bring would cover the second tap.
        Managers<PopupController>().VipPopupPrefab = {};
        // Comes last, since the callback taps controls and uses managers of the scene that was
        // just opened.
        place.open(*this);
    }

    void Run(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) Do(command);
    }
    // Loads the lobby scene a second time, for an offer that comes on entering it and not from a
    // tap.
    void EnterLobbyAgain() {
        driver->Game.App.Scenes.Load("Menu");
        Wait(1.5);
    }
    SpecialOffersManager& Offers() { return Managers<SpecialOffersManager>(); }
    // Creates the popup from its prefab and opens it at the given size, so the test need not bring
    // about the conditions under which the game would offer that bundle.
    void OpenBundle(VipBundlePack::type size) {
        Object& popup = Offers().WhereToSpawn->Instantiate(Offers().VipBundlePackPrefab);
        popup.Get<VipBundlePack>()->Open(size);
        Wait(1);
    }
    void OfferHigherTable() {
        Offers().ToHigherTablePackButton();
        Wait(1);
    }
    /// Leaves the table with these winnings, which bring the leave-table offer.
    void Leave(int64_t winnings) {
        // The profit is written to the first seat before leaving, so no rounds have to be played.
        // It must be set before the taps, because the amount decides which product the offer
        // sells.
        Dealer().ListOfPlayersOnTable.at(0)->PlayerProfit = winnings;
        Run({"tap Pause", "wait 0.5", "tap Leave", "wait 1"});
    }
    /// Spawns out-of-chips popups, as the golden pack's trigger would, until one of that variant comes.
    void OutOfChips(OutOfChipPopup::TypeOfOutOfChip type) {
        std::vector<Ref<Object>>& open = Managers<ShopManager>().ListOfSpecialOffer;
        // Stops with the wanted popup still open, since its buy buttons are what the test taps
        // next. Others are closed first, so the back of the list is the popup just spawned.
        for (;;) {
            Managers<OutOfChipsManager>().SpawnOutOfChip();
            Wait(1);
            OutOfChipPopup& popup = *open.back()->Get<OutOfChipPopup>();
            if (popup.Type == type) return;
            popup.Close();
            Wait(1);
        }
    }
};

// Turns a list of commands into a place's callback. The list is moved into the closure, which must
// own it: the places live on after the argument is gone.
std::function<void(Purchases&)> Commands(std::vector<std::string> commands) {
    return [commands = std::move(commands)](Purchases& test) { test.Run(commands); };
}

// The winnings must lie in the range that brings this product: 2,500,000 goes with product 3 and
// so expects the button for "blackjack.double3".
Place LeaveTableOffer(int product, int64_t winnings) {
    return {"the leave-table offer",
            {"ChipsInGame=100000"},
            true,
            [winnings](Purchases& test) { test.Leave(winnings); },
            {fmt::format("blackjack.double{}", product)}};
}

// The type is captured by value, because the callback runs long after this function has returned.
Place OutOfChipsOffer(OutOfChipPopup::TypeOfOutOfChip type, std::vector<std::string> keys) {
    return {"an out-of-chips offer",
            {"ChipsInGame=5"},
            true,
            [type](Purchases& test) { test.OutOfChips(type); },
            std::move(keys)};
}

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// A place whose control isn't named for its product must give the control's name as the last
// value.
const std::vector<Place>& Places() {
    static const std::vector<Place> places{
        {"the shop",
         {"ChipsInGame=1000"},
         false,
         Commands({"tap Shop", "wait 1.5"}),
         {"blackjack.chips1", "blackjack.chips2", "blackjack.chips3", "blackjack.chips4", "blackjack.chips5",
          "blackjack.chips6", "blackjack.chips7", "blackjack.chips8", "blackjack.rules1", "blackjack.noads"}},
        {"the shop's piggy bank",
         {"ChipsInGame=1000", "PiggyCollectedAmount=5000", "PiggyFreeOpenLeft=0"},
         false,
         Commands({"tap Shop", "wait 1.5"}),
         {"blackjack.piggy"},
         "BreakPiggy"},
        {"the VIP screen at Bronze",
         {"VipPoints=0"},
         false,
         Commands({"tap Vip", "wait 1"}),
         {"blackjack.vipupgrade1", "blackjack.vipupgrade2", "blackjack.vipupgrade3", "blackjack.vipupgrade4",
          "blackjack.vipupgrade5"}},
        {"the VIP screen at Gold",
         {"VipPoints=5000"},
         false,
         Commands({"tap Vip", "wait 1"}),
         {"blackjack.vipupgrade6", "blackjack.vipupgrade7"}},
        {"the VIP screen at Platinum",
         {"VipPoints=15000"},
         false,
         Commands({"tap Vip", "wait 1"}),
         {"blackjack.vipupgrade8"}},
        {"the gold wheel",
         {"ChipsInGame=50000"},
         false,
         Commands({"tap Wheel", "wait 2.5", "tap WheelGold", "wait 1"}),
         {"blackjack.wheelbundle"}},
        {"the gold wheel's spin",
         {"ChipsInGame=50000", "GoldWheelFreeSpin=0"},
         false,
         Commands({"tap Wheel", "wait 2.5", "tap WheelGold", "wait 1"}),
         {"blackjack.wheel"},
         "Spin"},
        {"the access pack",
         {"StarterPackSpawned=0", "ChipsInGame=10000"},
         false,
         Commands({"tap Table3", "wait 1"}),
         {"blackjack.access"}},
        {"the starter pack",
         {"StarterPackSpawned=0", "StarterPackExpired=0", "ChipsInGame=10000", "MenuOpenedCounter=1"},
         false,
         [](Purchases& test) { test.EnterLobbyAgain(); },
         {"blackjack.starterpack"}},
        {"the rules-pack offer",
         {},
         false,
         [](Purchases& test) {
             // Called on the manager directly, then given a second for the popup to settle before
             // its button is tapped.
             test.Offers().GameRulePackButton();
             test.Run({"wait 1"});
         },
         {"blackjack.rules1"}},
        {"the small VIP bundle",
         {"VipPoints=2000"},
         false,
         [](Purchases& test) { test.OpenBundle(VipBundlePack::type::small); },
         {"blackjack.vippack1"}},
        {"the medium VIP bundle",
         {"VipPoints=2000"},
         false,
         [](Purchases& test) { test.OpenBundle(VipBundlePack::type::medium); },
         {"blackjack.vippack2"}},
        {"the large VIP bundle",
         {"VipPoints=2000"},
         false,
         [](Purchases& test) { test.OpenBundle(VipBundlePack::type::large); },
         {"blackjack.vippack3"}},
        {"the golden pack", {"ChipsInGame=5"}, true, Commands({"tap Chip2", "wait 1.5"}), {"blackjack.golden"}},
        {"the rules screen",
         {},
         true,
         Commands({"tap PayTable", "wait 0.5", "tap Rules", "wait 0.5"}),
         {"blackjack.rules1"}},
        {"the low mission",
         {"TutorialMissionCounter=15", "LowMissionCounter=14", "MC_BetLow=250000"},
         true,
         Commands({"wait 0.5"}),
         {"blackjack.mission1"}},
        {"the high mission",
         {"TutorialMissionCounter=15", "HighMissionCounter=29", "MC_BetHigh=100000000", "Table=4",
          "ChipsInGame=2000000"},
         true,
         Commands({"wait 0.5"}),
         {"blackjack.mission3"}},
        {"the higher-table pack",
         {"StarterPackSpawned=0", "VipPoints=0"},
         true,
         [](Purchases& test) { test.OfferHigherTable(); },
         {"blackjack.golden"}},
        LeaveTableOffer(1, 560'000),
        LeaveTableOffer(2, 1'000'000),
        LeaveTableOffer(3, 2'500'000),
        LeaveTableOffer(4, 7'500'000),
        LeaveTableOffer(5, 30'000'000),
        LeaveTableOffer(6, 75'000'000),
        OutOfChipsOffer(OutOfChipPopup::TypeOfOutOfChip::first, {"blackjack.chips1", "blackjack.chips8"}),
        OutOfChipsOffer(OutOfChipPopup::TypeOfOutOfChip::second, {"blackjack.chips3"}),
    };
    return places;
}

TEST_F(Purchases, ADoubleTapOnAnyBuyButtonGrantsOnce) {
    for (const Place& place : Places()) {
        for (const std::string& key : place.keys) {
            SCOPED_TRACE(testing::Message() << key << " from " << place.what);
            Go(place, key);
            // For example "Buy:blackjack.chips1" in the shop, but "BreakPiggy" for the piggy bank,
            // whose button has a name of its own.
            const std::string control = place.control.empty() ? "Buy:" + key : place.control;
            // A button that can't be pressed ends the test here, so that a place that failed to
            // open isn't mistaken for a refused purchase.
            ASSERT_TRUE(CanPress(control));
            const int32_t payer = Saved("Payer");
            // Two taps in consecutive frames, the second wherever it lands.
            Do("tap " + control);
            driver->Game.Tap(control);
            Wait(2);
            EXPECT_EQ(Saved("Payer"), payer + 1);
            // Compared with 1 and not with an earlier value, because Go opened a new scene for
            // this key. Two grants would give 2.
            EXPECT_EQ(Saved("A_BuyIaps"), 1);
        }
    }
}

TEST_F(Purchases, TheNextPurchaseIsANewOne) {
    OpenLobby({"ChipsInGame=50000", "Ads=0"});
    Do("tap Wheel");
    Wait(2.5);
    Do("tap WheelGold");
    Wait(1);
    Do("tap Buy:blackjack.wheelbundle");
    // Falls within the purchase begun by the tap before it, so the spins stay at 7 and don't reach
    // 14.
    driver->Game.Tap("Buy:blackjack.wheelbundle");
    EXPECT_EQ(Saved("GoldWheelFreeSpin"), 7);
    // The time a purchase takes must pass before a tap counts as a new one. Then the second bundle
    // adds its own 7 spins, which makes 14, and the payer count is 2.
    Wait(Zelmor::Sdk::IAPManager::PurchaseSeconds);
    Do("tap Buy:blackjack.wheelbundle");
    EXPECT_EQ(Saved("GoldWheelFreeSpin"), 14);
    EXPECT_EQ(Saved("Payer"), 2);
}

}  // namespace
