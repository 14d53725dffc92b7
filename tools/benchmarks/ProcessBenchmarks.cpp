// The real programs, started as a player starts them: on an X server of their own, with software OpenGL.

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "LongPlay.h"
#include "Measure.h"
#include "SdlReference.h"
#include "VirtualScreen.h"

namespace Bench {
namespace {

using nlohmann::json;

std::string Beside(const std::string& program) {
    return Desktop::Folders::Resources().parent_path() / program;
}

/// A home of its own for the game, holding a returning player's save, so that it opens the lobby.
class Home {
public:
    Home() {
        std::string pattern = std::filesystem::temp_directory_path() / "blackjack-benchmark-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::vector<std::string> command{Beside("blackjack-drive"), "--data-dir", folder / "blackjack"};
        for (const std::string& set : ReturningPlayer()) command.insert(command.end(), {"--set", set});
        std::filesystem::create_directories(folder / "blackjack");
        Child drive(command);
        drive.Ask("wait 1");
    }
    ~Home() { std::filesystem::remove_all(folder); }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    std::map<std::string, std::string> Environment(const VirtualScreen& screen) const {
        return {{"DISPLAY", screen.Name()},
                {"XDG_DATA_HOME", folder},
                {"XDG_CONFIG_HOME", folder / "config"},
                {"XDG_STATE_HOME", folder / "state"},
                {"XDG_CACHE_HOME", folder / "cache"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"WAYLAND_DISPLAY", "none"}};
    }

private:
    std::filesystem::path folder;
};

/// Milliseconds from the start of `program` until its window shows a picture; its window is left in `shown`.
double UntilFirstPicture(VirtualScreen& screen, std::unique_ptr<Child>& started, const std::string& program,
                         const std::string& title, const std::map<std::string, std::string>& environment) {
    const Clock::time_point start = Clock::now();
    started = std::make_unique<Child>(std::vector<std::string>{program}, environment);
    while (MillisecondsSince(start) < 20'000) {
        if (const auto window = screen.Find(title); window && screen.HasPicture(*window)) {
            return MillisecondsSince(start);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

/// Exec to first picture, of the game and of an empty SDL window, in turns.
void FirstPicture(benchmark::State& state) {
    VirtualScreen screen;
    if (!screen.IsOpen()) return state.SkipWithError("Xvfb does not start");
    const Home home;
    std::vector<double> game, empty;
    for (auto _ : state) {
        std::unique_ptr<Child> started;
        empty.push_back(UntilFirstPicture(screen, started, Beside("blackjack-empty-window"), "Empty",
                                          {{"DISPLAY", screen.Name()}}));
        started.reset();
        game.push_back(UntilFirstPicture(screen, started, Beside("blackjack"), "Blackjack", home.Environment(screen)));
        started.reset();
    }
    state.counters["game_ms"] = Median(game);
    state.counters["empty_ms"] = Median(empty);
    state.counters["ratio"] = Median(game) / Median(empty);
}
BENCHMARK(FirstPicture)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Seconds from the start of the engine until a control in the lobby would take a tap, on the real clock, every frame
/// drawn; the process's own start comes before it, and is in FirstPicture. The lobby's first control is the close
/// cross of the offer that greets it once a run.
void LobbyPlayable(benchmark::State& state) {
    std::vector<std::string> sets = ReturningPlayer();
    std::erase(sets, "PopupAtStartShowed=1");
    std::vector<double> playable;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Drive::Driver driver({.Sets = sets});
        Drive::Simulation& game = driver.Game;
        for (Clock::time_point previous = start; MillisecondsSince(start) < 20'000;) {
            const Clock::time_point now = Clock::now();
            const double seconds = std::chrono::duration<double>(now - std::exchange(previous, now)).count();
            game.Clock.Advance(seconds);
            game.App.Frame(seconds);
            if (game.App.Draw()) FinishDrawing();
            if (game.App.Scenes.ActiveName() == "Menu" && !game.Controls().empty()) {
                playable.push_back(MillisecondsSince(start) / 1000);
                break;
            }
        }
    }
    state.counters["playable_s"] = Median(playable);
}
BENCHMARK(LobbyPlayable)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Processor seconds that the game uses in `seconds` of wall time.
double ProcessorUse(const Child& game, double seconds) {
    const double before = game.ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return game.ProcessorSeconds() - before;
}

/// The game's processor use in the lobby, shown and still: first under the offer that greets it once a run, then
/// with the offer closed by a click on its cross; then hidden as a minimised window is; and its memory.
void IdleAndMinimised(benchmark::State& state) {
    VirtualScreen screen;
    if (!screen.IsOpen()) return state.SkipWithError("Xvfb does not start");
    const Home home;
    for (auto _ : state) {
        Child game({Beside("blackjack")}, home.Environment(screen));
        std::optional<unsigned long> window;
        for (int tries = 0; tries < 1000 && !(window = screen.Find("Blackjack")); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!window) return state.SkipWithError("the game shows no window");
        std::this_thread::sleep_for(std::chrono::seconds(5));
        state.counters["lobby_offer_cpu_percent"] = ProcessorUse(game, 4) / 4 * 100;
        // The offer's close cross, at the top right of its panel in a window of 1280 by 720.
        screen.Click(*window, 1010, 140);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["lobby_cpu_percent"] = ProcessorUse(game, 4) / 4 * 100;
        screen.Hide(*window);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        state.counters["minimised_cpu_percent"] = ProcessorUse(game, 4) / 4 * 100;
        screen.Show(*window);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["restored_cpu_percent"] = ProcessorUse(game, 2) / 2 * 100;
        state.counters["lobby_peak_MB"] = static_cast<double>(game.Status("VmHWM")) / 1024;
    }
}
BENCHMARK(IdleAndMinimised)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Peak memory over a thousand rounds and two hundred scene changes, played in a process of its own that draws as the
/// game does; and the growth from the first tenth on. Beside it, the same with no art made ahead of need
/// (`unprepared_*`).
void MemoryOverLongPlay(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view option : {LongPlayOption, UnpreparedLongPlayOption}) {
            Child play({Beside("blackjack-benchmarks"), std::string(option)});
            const std::string answer = play.ReadLine();
            if (answer.empty()) return state.SkipWithError("the long play ended early");
            const json figures = json::parse(answer);
            if (figures.contains("error")) return state.SkipWithError(figures["error"].get<std::string>().c_str());
            const std::string prefix = option == LongPlayOption ? "" : "unprepared_";
            for (const auto& [name, value] : figures.items()) state.counters[prefix + name] = value.get<double>();
        }
    }
}
BENCHMARK(MemoryOverLongPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
