#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Testing {

/// The real game at a table, played through its controls.
class TableTest : public testing::Test {
protected:
    using Strings = std::vector<std::string>;

    /// Starts as a returning player, enters table 0 (or the one that a "Table=N" names) from the lobby, and
    /// waits for the table to settle.
    void Open(Strings sets = {}, uint64_t seed = 1, Engine::Vec2 size = {1280, 720}) {
        if (std::ranges::none_of(sets, [](const std::string& set) { return set.starts_with("Table="); })) {
            sets.emplace_back("Table=0");
        }
        AsReturningPlayer(sets);
        driver.reset();
        driver.emplace(Drive::Options{.Seed = seed, .Size = size, .Sets = std::move(sets)});
        Wait(0.6);
    }

    /// The same with the first seed that seats exactly that many bots.
    void OpenWithBots(size_t bots, Strings sets = {"Table=1"}) {
        for (uint64_t seed = 1; seed == 1 || Dealer().ListOfPlayersOnTable.size() != bots; ++seed) Open(sets, seed);
    }

    /// A returning player has seen their VIP points already, so no popup tells of them at the start.
    static void AsReturningPlayer(Strings& sets) {
        const auto has = [&](std::string_view key) {
            return std::ranges::find_if(sets, [&](const std::string& set) { return set.starts_with(key); });
        };
        // Nor are this run's greeting offer and the starter pack still to come, unless a test asks for them.
        if (has("PopupAtStartShowed=") == sets.end()) sets.emplace_back("PopupAtStartShowed=1");
        if (has("StarterPack") == sets.end()) sets.emplace_back("StarterPackExpired=1");
        // The wheel's first spin has been shown.
        if (has("TutorialLucky=") == sets.end()) sets.emplace_back("TutorialLucky=1");
        // They have rated the game, so that a blackjack is not followed by the rating prompt.
        if (has("RateUs=") == sets.end()) sets.emplace_back("RateUs=1");
        const auto points = has("VipPoints=");
        if (points != sets.end() && has("LastVipIndex=") == sets.end()) {
            sets.push_back("LastVipIndex=" + points->substr(std::string_view("VipPoints=").size()));
        }
    }

    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = driver->Execute(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        return answer;
    }

    void Wait(double seconds) { driver->Game.Wait(seconds); }

    void WaitUntil(const std::function<bool()>& condition, double atMost = 60) {
        for (double waited = 0; !condition(); waited += Drive::Simulation::FrameTime) {
            ASSERT_LT(waited, atMost) << "still waiting at " << TableState();
            driver->Game.Frame();
        }
    }

    void WaitFor(Game::RoundPhase phase) {
        WaitUntil([&] { return Dealer().Phase() == phase; });
    }

    bool CanPress(const std::string& control) { return std::ranges::count(driver->Game.Controls(), control) > 0; }

    /// Waits for the control to come, taps it, and lets what it starts finish.
    void Play(const std::string& control) {
        WaitUntil([&] { return CanPress(control); });
        Do("tap " + control);
        Wait(1.5);
    }

    void Bet(int64_t amount) {
        WaitUntil([&] { return CanPress("Deal"); });
        Wait(0.45);
        for (const int chip : Game::GameUtil::GetListOfChipsIndexModCal(amount)) Do(fmt::format("tap Chip{}", chip));
        Wait(0.45);
    }

    /// Bets, deals these cards (in the order they leave the shoe) and waits for the first turn.
    void Deal(int64_t bet, const std::string& cards) {
        Bet(bet);
        Do("cards " + cards);
        Do("tap Deal");
        WaitFor(Game::RoundPhase::Turns);
    }

    void FinishRound() {
        WaitUntil([&] { return Dealer().Phase() <= Game::RoundPhase::Betting; });
    }

    /// Takes both free chairs and pushes a round, after which they join in.
    void TakeThreeSeats() {
        Do("tap Chair0");
        Do("tap Chair2");
        Deal(Game::GameUtil::GetMinBetAtTable(Game::SaveSystem::Instance->Table), "10 10 10 10");
        Play("Stand");
        FinishRound();
    }

    /// Bets the same on all three, and waits for the first turn.
    void DealThreeSeats(int64_t bet, const std::string& cards) {
        for (int seat = 0; seat < 2; ++seat) {
            Bet(bet);
            Do("tap Deal");
        }
        Deal(bet, cards);
    }

    /// As the store has it.
    template <class T = int32_t>
    T Saved(std::string_view key) {
        return driver->Save->Get<T>(key, T{-1});
    }
    int64_t Balance() { return Saved<int64_t>("ChipsInGame"); }
    nlohmann::json TableState() { return driver->State()["table"]; }

    /// Every label in view fits and is whole, in every language. `relabel` redraws what does not follow a change of
    /// language by itself.
    void ExpectCleanTexts(std::string_view moment, const std::function<void()>& relabel = {}) {
        Engine::Localisation& localisation = driver->Game.App.Localisation;
        for (const std::string& language : localisation.Languages()) {
            localisation.SetLanguage(language);
            if (relabel) relabel();
            for (const auto& [text, overflows, missing] : driver->Game.Texts()) {
                EXPECT_FALSE(overflows || missing) << moment << ", " << language << ": " << text;
            }
        }
        localisation.SetLanguage("English");
    }

    Strings Texts() {
        Strings texts;
        for (const auto& label : driver->Game.Texts()) texts.push_back(label.text);
        return texts;
    }

    template <class T>
    T& Managers() {
        return *Game::GameUtil::GetSceneManager()->Get<T>();
    }
    Game::Dealer& Dealer() { return Managers<Game::Dealer>(); }
    Game::Player* Acting() { return Managers<Game::Betting>().PlayerWhichBetting.Get(); }

    std::optional<Drive::Driver> driver;
};

}  // namespace Testing
