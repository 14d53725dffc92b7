/*
 * Turns text commands into play on a simulated game and reports the outcome as JSON. The
 * constructor opens the stores, boots the demo or the full game, applies the requested keys and
 * launches the first scene, going on to a table if one was asked for. After that Execute splits
 * each line into a command and the rest, and Run acts on Game and Chance and adds its findings to
 * the answer. A std::runtime_error from a command becomes an answer with "ok" false, so the
 * session goes on.
 */
#include "driver/Driver.h"

#include <nlohmann/json.hpp>

#include "desktop/SettingsFile.h"
#include "desktop/SqliteStore.h"
#include "driver/Parse.h"
#include "engine/core/DataFile.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "scenes/Boot.h"
#include "scenes/demo/Demo.h"
#include "scenes/marketing/Marketing.h"
#include "standins/MemoryStore.h"

namespace Drive {
namespace {

using Engine::Require;
using nlohmann::json;

constexpr double LongestWait = 1e6, LongestClockJump = 3e9, FarthestPixel = 1e6;
constexpr int SmallestSide = 16, LargestSide = 8192;

std::unique_ptr<Platform::Store> OpenStore(const std::filesystem::path& folder, const char* file) {
    // Without a data directory no database file is opened, and each run starts on a new
    // MemoryStore.
    if (folder.empty()) return std::make_unique<Standins::MemoryStore>();
    return std::make_unique<Desktop::SqliteStore>(folder / file);
}

/// Exactly `count` numbers between the bounds.
std::vector<double> Numbers(std::string_view text, size_t count, double least, double most) {
    const std::vector<std::string_view> words = Words(text);
    // The count is checked before any word is parsed, so callers may index the result up to it.
    Require(words.size() == count, fmt::format("expected {} number(s)", count));
    std::vector<double> numbers;
    for (const std::string_view word : words) numbers.push_back(Parse<double>(word, least, most));
    return numbers;
}

Engine::Vec2 Pixel(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

json Values(const ::Game::Cards& cards) {
    json values = json::array();
    for (const auto& card : cards) values.push_back(card->ValueOfCard);
    return values;
}

json TableState(const ::Game::Dealer& dealer) {
    json seats = json::array();
    for (const auto& seat : dealer.ListOfPlayersOnTable) {
        seats.push_back({{"position", seat->IndexOfPosOnTable},
                         {"bot", seat->Bot},
                         {"cards", Values(seat->MainHand->ListOfPlayerCards)},
                         {"splitCards", Values(seat->SplitHand->ListOfPlayerCards)},
                         {"stake", seat->TotalStake()}});
    }
    // Sorted by position, so that the output does not depend on the order in which the dealer
    // keeps the players.
    std::sort(seats.begin(), seats.end(), [](const json& a, const json& b) { return a["position"] < b["position"]; });
    const auto& acting = dealer.Get<::Game::Betting>()->PlayerWhichBetting;
    // "acting" is null while no player is betting, and "glow" is null while no control is lit.
    return {{"dealer", Values(dealer.ListOfDealerCards)},
            {"acting", acting ? json(acting->IndexOfPosOnTable) : json()},
            {"glow", [](const std::string& lit) { return lit.empty() ? json() : json(lit); }(
                         dealer.Get<::Game::Betting>()->GlowingControl())},
            {"seats", seats}};
}

Platform::Settings SettingsFor(const Options& options) {
    Platform::Settings settings = Desktop::ReadSettings(
        options.Resources / "data/settings.json", options.DataDir.empty() ? "" : options.DataDir / "settings.json");
    // Values from the options replace those of the same key from the files.
    for (const auto& [key, value] : options.Settings.Values) settings.Values.insert_or_assign(key, value);
    return settings;
}

}  // namespace

// Game is built from the stores and Chance, so the class has to declare them before it: members
// are initialised in the order of their declaration.
Driver::Driver(const Options& options)
    : Save(OpenStore(options.DataDir, "save.db")),
      Preferences(OpenStore(options.DataDir, "preferences.db")),
      Chance(options.Seed),
      Game(*Save, *Preferences, Chance, options.Size, options.Resources, SettingsFor(options)) {
    Require(!(options.Marketing && options.Demo), "the demo has no marketing panel");
    if (options.Demo) {
        Require(options.Sets.empty(), "the demo has no saved keys to --set");
        Scenes::BootDemo(Game.App);
        Game.App.Launch(Scenes::DemoScene);
        return;
    }
    Scenes::Boot(Game.App);
    if (options.Marketing) Scenes::AddMarketingTools(Game.App, Pictures);
    std::optional<int> table;
    for (const std::string& assignment : options.Sets) {
        // "Table" is no saved key but a place to go to once the game runs, so it is only noted
        // here. "Table=2" gives 2, and the last one counts if there are several.
        if (assignment.starts_with("Table=")) {
            table = Parse<int>(std::string_view(assignment).substr(6), 0, ::Game::GameEconomy::TableCount - 1);
        } else {
            Set(assignment);
        }
    }
    if (table) {
        // Set after the loop, so these two win over the same keys among the options.
        Set("TermsAgreed=1");
        // Straight to the table, past the offer that greets the lobby.
        Set("PopupAtStartShowed=1");
    }
    // The keys are in place before this, so the first scene starts out from them.
    Game.App.Launch(Scenes::FirstScene);
    if (table) EnterTable(*table);
}

// Reaches the table as a player would: waits for the lobby, taps the control of that table and
// waits for the game to open it. Each wait may take up to 30 seconds, counted in simulated frames
// and not on the real clock.
void Driver::EnterTable(int table) {
    constexpr double longestStart = 30;
    const auto waitFor = [this](std::string_view scene, const char* what) {
        for (double waited = 0; Game.App.Scenes.ActiveName() != scene; waited += Simulation::FrameTime) {
            // A game that has asked to quit will not change scene any more, so the wait fails at
            // once.
            Require(waited < longestStart && !Game.App.QuitRequested(), what);
            Game.Frame();
        }
    };
    waitFor("Menu", "the lobby did not open");
    Require(Game.Tap(fmt::format("Table{}", table)), fmt::format("the lobby has no table {}", table));
    waitFor("Gameplay", "the lobby did not open that table: are there chips enough for it?");
}

void Driver::Set(std::string_view assignment) {
    // The first equals sign divides, so "A=b=c" sets the key "A" to "b=c".
    const size_t equals = assignment.find('=');
    Require(equals != assignment.npos, "--set takes KEY=VALUE");
    const std::string_view key = assignment.substr(0, equals), text = assignment.substr(equals + 1);

    ::Game::SaveSystem& state = *::Game::SaveSystem::Instance;
    // The one flag of the run that a script may need: the offer that greets the lobby once a run was shown.
    if (key == "PopupAtStartShowed") {
        state.PopupAtStartShowed = Parse<bool>(text);
        return;
    }
    // Writes the game's present values to the store first. The Load further down would otherwise
    // bring back older ones for the keys that are not being set.
    state.Save();
    Require(Save->HasKey(key), fmt::format("there is no saved key {}", key));
    // The value already stored decides how the text is parsed, so a key keeps its type: one that
    // holds an int takes only what parses as an int.
    std::visit([&]<class T>(const T&) { Save->Set(key, Parse<T>(text)); },
               Platform::Store::Value(Save->All().find(key)->second));
    // Carries the new value from the store into the running game, then stores what the game holds
    // after that.
    state.Load();
    state.Save();
}

// "saved" is read from the store, so a change that the game has not saved yet does not show in it.
// "table" is there only when the scene has a manager with a Dealer.
json Driver::State() const {
    json state{{"scene", Game.App.Scenes.ActiveName()}, {"saved", json::object()}};
    for (const auto& [key, value] : Save->All()) {
        state["saved"][key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    const Engine::Object* manager = ::Game::GameUtil::GetSceneManager();
    if (const auto* dealer = manager ? manager->Get<::Game::Dealer>() : nullptr) state["table"] = TableState(*dealer);
    return state;
}

json Driver::Execute(std::string_view line) {
    // A line that is empty or all spaces leaves an empty command, which Run refuses as unknown.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const size_t space = std::min(line.find(' '), line.size());
    try {
        json answer{{"ok", true}};
        // "touch 10 20" gives "touch" and "10 20". For a bare "state", space is 5 and the start of
        // the rest is held at 5, the end of the line, so the rest is empty.
        Run(line.substr(0, space), line.substr(std::min(space + 1, line.size())), answer);
        return answer;
    } catch (const std::runtime_error& error) {
        // Whatever was gathered in the answer is dropped, but what the command had already done to
        // the game stays done. Exceptions of other kinds pass through to the caller.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Run(std::string_view command, std::string_view rest, json& answer) {
    if (command == "wait") {
        Game.Wait(Numbers(rest, 1, 0, LongestWait)[0]);
    } else if (command == "controls") {
        answer["controls"] = Game.Controls();
    } else if (command == "tap") {
        const std::vector<std::string_view> names = Words(rest);
        Require(names.size() == 1, "expected the name of a control");
        Require(Game.Tap(names[0]), fmt::format("no touch would reach {}", names[0]));
    } else if (command == "touch") {
        const std::vector<double> at = Numbers(rest, 2, -FarthestPixel, FarthestPixel);
        Game.Touch(Pixel(at[0], at[1]));
    } else if (command == "drag") {
        const std::vector<double> at = Numbers(rest, 4, -FarthestPixel, FarthestPixel);
        Game.Drag(Pixel(at[0], at[1]), Pixel(at[2], at[3]));
    } else if (command == "type") {
        // The rest is typed as it stands, inner spaces included, where most commands split it into
        // words.
        Require(Game.Type(std::string(rest)), "no text field has the focus");
    } else if (command == "resize") {
        const std::vector<std::string_view> sides = Words(rest);
        Require(sides.size() == 2, "expected a width and a height");
        const auto side = [](std::string_view digits) {
            return static_cast<float>(Parse<int>(digits, SmallestSide, LargestSide));
        };
        // As a window does: its new size reaches the game between its events and the next frame.
        Game.App.Resize({side(sides[0]), side(sides[1])});
        // Runs a frame at once, so that the next command already meets the new layout.
        Game.Frame();
    } else if (command == "back") {
        Game.Back();
    } else if (command == "pause" || command == "resume") {
        Require(!Game.App.QuitRequested(), "the game has quit");
        Game.App.SetPaused(command == "pause");
    } else if (command == "clock") {
        // A negative number sets the clock back.
        Game.Clock.Advance(Numbers(rest, 1, -LongestClockJump, LongestClockJump)[0]);
    } else if (command == "cards") {
        std::deque<int> values;
        for (const std::string_view word : Words(rest)) {
            values.push_back(Parse<int>(word, 2, ::Game::CardScriptable::Ace));
        }
        // Replaces the queue only after every word has parsed, so a bad one leaves the earlier
        // values in place. "cards" alone empties the queue.
        Chance.NextValues = std::move(values);
    } else if (command == "state") {
        // Merges the keys of the state into the answer, beside "ok".
        answer.update(State());
    } else if (command == "texts") {
        answer["texts"] = json::array();
        for (const auto& [text, overflows, missing] : Game.Texts()) {
            answer["texts"].push_back({{"text", text}, {"overflows", overflows}, {"missing", missing}});
        }
    } else if (command == "shot") {
        // The whole rest is the path, so it may contain spaces.
        Require(!rest.empty() && Game.App.SaveScreenshot(rest), fmt::format("cannot write the picture \"{}\"", rest));
    } else {
        Require(false, fmt::format("unknown command \"{}\"", command));
    }
}

}  // namespace Drive
