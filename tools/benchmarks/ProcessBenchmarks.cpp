// The real programs, started as a player starts them: on an X server of their own, with software OpenGL.

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "LongPlay.h"
#include "Measure.h"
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

double Distance(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 1e9;
    double sum = 0;
    for (size_t index = 0; index < a.size(); ++index) sum += std::abs(int{a[index]} - int{b[index]});
    return sum / static_cast<double>(a.size());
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

/// Starts the game, clicks the lobby's shop button once `delay` seconds after the start if it is to `click`, and
/// samples the window three seconds later, when the lobby or the shop has long finished opening.
std::vector<uint8_t> AfterAClickAt(VirtualScreen& screen, const Home& home, Engine::Vec2 shop, double delay,
                                   bool click = true) {
    const Clock::time_point start = Clock::now();
    Child game({Beside("blackjack")}, home.Environment(screen));
    std::optional<unsigned long> window;
    while (!(window = screen.Find("Blackjack")) && MillisecondsSince(start) < 10'000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!window) return {};
    std::this_thread::sleep_until(start + std::chrono::duration<double>(delay));
    if (click) screen.Click(*window, static_cast<int>(shop.x), static_cast<int>(shop.y));
    std::this_thread::sleep_until(start + std::chrono::duration<double>(delay + 3));
    return screen.Sample(*window);
}

/// The earliest of a few moments after the start at which a click on the lobby's shop button opens the shop.
void LobbyPlayable(benchmark::State& state) {
    VirtualScreen screen;
    if (!screen.IsOpen()) return state.SkipWithError("Xvfb does not start");
    const Home home;
    Engine::Vec2 shop;
    {
        const std::unique_ptr<Drive::Driver> driver = InTheLobby();
        const Engine::App& app = driver->Game.App;
        shop = app.Screen.CanvasToPixels()(app.Scenes.Root().Find("Shop")->WorldPosition());
    }
    const std::vector<double> delays{0.5, 0.75, 1, 1.25, 1.5, 2};
    double earliest = -1;
    bool at1_5 = false;
    for (auto _ : state) {
        const std::vector<uint8_t> lobby = AfterAClickAt(screen, home, shop, 4, false);
        const std::vector<uint8_t> inShop = AfterAClickAt(screen, home, shop, 4);
        if (Distance(lobby, inShop) < 10) return state.SkipWithError("the shop does not open at all");
        for (const double delay : delays) {
            const std::vector<uint8_t> seen = AfterAClickAt(screen, home, shop, delay);
            const bool opened = Distance(seen, inShop) < Distance(seen, lobby);
            if (opened && earliest < 0) earliest = delay;
            if (delay == 1.5) at1_5 = opened;
        }
    }
    state.counters["earliest_s"] = earliest;
    state.counters["playable_at_1.5s"] = at1_5 ? 1 : 0;
}
BENCHMARK(LobbyPlayable)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Processor seconds that the game uses in `seconds` of wall time.
double ProcessorUse(const Child& game, double seconds) {
    const double before = game.ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return game.ProcessorSeconds() - before;
}

/// The game's processor use in the lobby, shown and still, then hidden as a minimised window is; and its memory.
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
/// game does; and the growth from the first tenth on.
void MemoryOverLongPlay(benchmark::State& state) {
    for (auto _ : state) {
        Child play({Beside("blackjack-benchmarks"), std::string(LongPlayOption)});
        const std::string answer = play.ReadLine();
        if (answer.empty()) return state.SkipWithError("the long play ended early");
        const json figures = json::parse(answer);
        if (figures.contains("error")) return state.SkipWithError(figures["error"].get<std::string>().c_str());
        for (const auto& [name, value] : figures.items()) state.counters[name] = value.get<double>();
    }
}
BENCHMARK(MemoryOverLongPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
