/*
 * Walks through the game's screens, popups and toasts in one language and at one screen size, and
 * checks the labels that each one shows. A list pairs a name and a starting place with a function
 * that opens the screen; the test enters the place, opens the screen, waits and reads the texts.
 * It goes through the list with the clock in its usual state, then repeats the timed screens with
 * the clock marked as unchecked, and ends with a first run on a new driver. Saved values such as
 * VIP points carry over from one entry to the next.
 */
#include "engine/text/Text.h"
#include "game/progression/LuckyWheel.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/RateUsManager.h"
#include "game/shop/OutOfChipsManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/WorldTime.h"
#include "support/LobbyTest.h"

namespace {

using namespace Game;
using Engine::Vec2;

/// In the order of the saved language index.
constexpr std::array<const char*, 9> Locales{"en", "sk", "de", "pt_BR", "fr", "it", "es", "tr", "ru"};

/// Every screen and popup that a player can reach, opened as the game opens it, in one language on one screen
/// shape: each label is whole, fits, and has every placeholder filled.
class EveryScreen : public Testing::LobbyTest, public testing::WithParamInterface<std::tuple<int, Vec2>> {
protected:
    // The name serves as the label in failure messages and as the key by which the test picks out
    // the timed screens, so a rename has to be made in both places.
    struct Screen {
        std::string name;
        /// Where it opens from: the lobby, or the table of that index.
        int table;
        std::function<void()> open;
    };

    // One index serves three lists: the saved setting, the game's list of languages and the locale
    // names used for the test names.
    int Language() const { return std::get<0>(GetParam()); }
    Vec2 Size() const { return std::get<1>(GetParam()); }

    // The language is asserted at the start, as a wrong one would make the later checks pass or
    // fail for another language. The VIP popup entries build on the 1,400 points: 1,600 goes up
    // from there, and 200 then goes down.
    void Start() {
        OpenLobby({fmt::format("Language={}", Language()), "ChipsInGame=100000000", "VipPoints=1400"}, Size());
        ASSERT_EQ(driver->Game.App.Localisation.CurrentLanguage(), GameEconomy::ListOfStringLanguage[Language()]);
    }

    /// A fresh lobby, or a fresh visit to a table entered from it.
    void Enter(int table) {
        // The advertisement hangs under the persistent root and not in the menu scene, so it is
        // closed before the menu is loaded again.
        if (driver->Game.App.Scenes.PersistentRoot().Find("HouseAd")) Do("tap Close");
        driver->Game.App.Scenes.Load("Menu");
        Wait(0.6);
        if (table < 0) return;
        Do(fmt::format("tap Table{}", table));
        // The scene's name is not enough: the entries for tables begin with presses such as Pause,
        // which must already be possible.
        WaitUntil([&] { return Scene() == "Gameplay" && CanPress("Pause"); });
        Wait(0.6);
    }

    void ExpectWhole(const std::string& moment) {
        const std::string where =
            fmt::format("{}, {}, {}x{}", moment, driver->Game.App.Localisation.CurrentLanguage(), Size().x, Size().y);
        const auto texts = driver->Game.Texts();
        // Without this a screen that shows no text would pass, because the loop below would have
        // nothing to check.
        EXPECT_FALSE(texts.empty()) << where;
        for (const auto& [text, overflows, missing] : texts) {
            EXPECT_FALSE(overflows) << where << ": overflows: " << text;
            EXPECT_FALSE(missing) << where << ": lacks a term, sprite or glyph: " << text;
            // A format placeholder that got no value leaves its braces in the label, so a single
            // brace is enough to fail.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << where << ": unfilled: " << text;
        }
    }

    void Toast(const std::string& text) { Managers<PopupController>().PopupNotEnoughtSpawn(text); }
    SpecialOffersManager& Offers() { return Managers<SpecialOffersManager>(); }

    // The functions run after this method has returned. Those written with [&] may therefore use
    // members, reached through the fixture, but no local of this method such as tap or screens,
    // which is gone by then.
    std::vector<Screen> Screens() {
        // Makes an opener that presses the controls in order, so {"Wheel", "WheelGold"} opens the
        // wheels and then moves to the gold one. The names are copied into the opener, since the
        // argument ends with the call.
        const auto tap = [this](std::vector<std::string> controls) {
            return [this, controls] {
                for (const std::string& control : controls) Play(control);
            };
        };
        // Has to be negative, which is how Enter tells the lobby from table 0.
        constexpr int lobby = -1;
        std::vector<Screen> screens{
            {"the lobby", lobby, [] {}},
            {"the exit confirmation", lobby, [&] { Do("back"); }},
            {"the house rules", lobby, tap({"Rules"})},
            {"the achievements", lobby, tap({"Achievements"})},
            {"the shop", lobby, tap({"Shop"})},
            {"the lucky wheels", lobby, tap({"Wheel"})},
            {"the gold wheel", lobby, tap({"Wheel", "WheelGold"})},
            {"a wheel's win", lobby,
             [&] {
                 Play("Wheel");
                 Play("Spin");
                 // The win text appears when the spin is over, so the wait follows the text and
                 // not a fixed time; the pause after it lets the win be shown.
                 WaitUntil([&] {
                     return Managers<LuckyWheelManager>().BronzeWheel->YouWonText->Owner().IsActiveInHierarchy();
                 });
                 Wait(1.3);
             }},
            {"the VIP screen", lobby, tap({"Vip"})},
            {"the VIP info", lobby, tap({"Vip", "VipInfo"})},
            {"a VIP level's more info", lobby, tap({"Vip", "MoreInfo3"})},
            {"the VIP popup, up a level", lobby, [] { SaveSystem::Instance->VipPoints = 1'600; }},
            {"the VIP popup, down a level", lobby, [] { SaveSystem::Instance->VipPoints = 200; }},
            {"the settings", lobby, tap({"Settings"})},
            {"the starter pack", lobby, [&] { Offers().StarterPackButton(); }},
            {"the golden pack", lobby, [&] { Offers().GoldenPackButton(); }},
            {"the access pack", lobby, [&] { Offers().AccessPackOffer(5); }},
            {"the VIP bundle", lobby, [&] { Offers().VipBundlePackSpawn(); }},
            {"the out-of-chips offer", lobby, [&] { Managers<OutOfChipsManager>().SpawnOutOfChip(); }},
            {"a house advertisement", lobby, tap({"Wallet"})},
            {"the chip bonus", lobby, [&] { Managers<PopupController>().InterstitialPopup(); }},
            {"an achievement's popup", lobby, [&] { Managers<PopupController>().PopupAchievementCompletedSpawn(); }},
            {"the pause menu", 0, tap({"Pause"})},
            {"the leave confirmation", 0,
             [&] {
                 // The round is dealt first so that Leave is pressed with a hand in play.
                 Deal(100, "10 10 10 9");
                 Play("Pause");
                 Play("Leave");
             }},
            {"the settings at a table", 0, tap({"Pause", "Settings"})},
            {"the pay table", 0, tap({"PayTable"})},
            {"the house rules at a table", 0, tap({"PayTable", "Rules"})},
            {"the strategy chart", 0, tap({"Strategy"})},
            {"the rating prompt", 0, [&] { Managers<RateUsManager>().SpawnRateUs(); }},
            {"the higher-table pack", 0, [&] { Offers().ToHigherTablePackButton(); }},
            {"the rules pack", 0, [&] { Offers().GameRulePackButton(); }},
            {"the leave-table offer", 0,
             [&] {
                 // The same two presses lead to the leave confirmation above. Here no round is
                 // dealt and the player has a large profit, which brings up the offer in its
                 // place.
                 Dealer().ListOfPlayersOnTable.at(0)->PlayerProfit = 560'000;
                 Play("Pause");
                 Play("Leave");
             }},
        };
        for (int table = 0; table < 6; ++table) {
            screens.push_back({fmt::format("table {}, every free chair taken", table), table, [this] {
                                   for (const char* chair : {"Chair0", "Chair1", "Chair2"}) driver->Game.Tap(chair);
                               }});
        }
        for (const char* term :
             {"PopUp.NotEnoughChip", "Ad.NotReady", "Hints.NotAvailable", "Mission.HaveToSit", "Piggy.Empty",
              "Popup.AdditionalRulesBuy", "Popup.Split", "Surrender.NotAvailable", "Surrender.NotAvailableNow",
              "Surrender.Off", "DoubleAfterSplit.NotAvailableNow", "DoubleDown.SplitOff"}) {
            // The term is translated when the toast opens, not when the list is built. Capturing
            // the bare pointer is fine because it points to a string literal.
            screens.push_back({fmt::format("the toast {}", term), 0, [this, term] { Toast(Engine::Translate(term)); }});
        }
        // These two texts take an amount, so they are formatted with one first; shown as they are,
        // their placeholder would fail the check for braces.
        for (const char* term : {"PopUp.MaxBet", "PopUp.MinBet"}) {
            screens.push_back({fmt::format("the toast {}", term), 0, [this, term] {
                                   Toast(
                                       Engine::Format(Engine::Translate(term), GameUtil::IntToTextShortCut(2'500'000)));
                               }});
        }
        return screens;
    }
};

TEST_P(EveryScreen, IsWholeAndFits) {
    Start();
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        Enter(screen.table);
        screen.open();
        Wait(0.8);
        ExpectWhole(screen.name);
    }

    // Without trusted time the timed labels say why they wait: the check is under way, or it failed.
    const std::vector<std::string> timed{"the lobby",      "the lucky wheels", "the shop",
                                         "the VIP screen", "the starter pack", "the golden pack"};
    for (const char* term : {"ErrorType.Server", "ErrorType.Connection"}) {
        for (const Screen& screen : Screens()) {
            // Names are compared letter for letter, and a screen whose name is not in the list is
            // passed over without a message.
            if (std::ranges::find(timed, screen.name) == timed.end()) continue;
            const std::string moment = fmt::format("{}, with {}", screen.name, term);
            SCOPED_TRACE(moment);
            Enter(screen.table);
            // Set after Enter, so that the place is loaded first, and before the screen opens, so
            // that its labels are written in this state. The lobby's opener does nothing, so its
            // labels have to take up the change during the wait below.
            WorldTime::Instance->SystemTimeEqualsServeTime = false;
            WorldTime::Instance->ErrorType = Engine::Translate(term);
            screen.open();
            Wait(0.8);
            ExpectWhole(moment);
        }
    }

    // A first run: the guide's welcome, and its first pointed step. The driver's device speaks English, and the
    // guide's texts follow a change of language.
    driver.reset();
    // These options give a size and no saved values, which makes it a first run. Start's language
    // setting is gone with the old driver, so the language is set again below.
    driver.emplace(Drive::Options{.Size = Size()});
    WaitUntil([&] { return CanPress("TutorialStart"); });
    driver->Game.App.Localisation.SetLanguage(GameEconomy::ListOfStringLanguage[Language()]);
    Wait(0.5);
    ExpectWhole("the guide's welcome");
    Play("TutorialStart");
    ExpectWhole("the guide's first step");
}

// GoogleTest accepts only letters, digits and underscores in these names, which is why the locale
// is written pt_BR and not with a hyphen. Index 3 at 1920 by 1080 gives pt_BR_1920x1080.
std::string NameOf(const testing::TestParamInfo<std::tuple<int, Vec2>>& info) {
    const Vec2 size = std::get<1>(info.param);
    return fmt::format("{}_{}x{}", Locales[std::get<0>(info.param)], size.x, size.y);
}

// Range leaves out its upper end, so the indices are 0 to 8, one for each entry of Locales. With
// three sizes that makes 27 runs; a new language needs both the list and the range extended.
INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         testing::Combine(testing::Range(0, 9),
                                          testing::Values(Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1024, 768})),
                         NameOf);

}  // namespace
