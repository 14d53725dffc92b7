// The real programs, started as a player starts them: on an X server of their own, with software OpenGL.

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <thread>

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
        char pattern[] = "/tmp/blackjack-benchmark-XXXXXX";
        folder = mkdtemp(pattern);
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

/// Starts the game, clicks the lobby's shop button once `delay` seconds after the start, and samples the window
/// two seconds later.
std::vector<uint8_t> AfterAClickAt(VirtualScreen& screen, const Home& home, Engine::Vec2 shop, double delay) {
    const Clock::time_point start = Clock::now();
    Child game({Beside("blackjack")}, home.Environment(screen));
    std::optional<unsigned long> window;
    while (!(window = screen.Find("Blackjack")) && MillisecondsSince(start) < 10'000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!window) return {};
    std::this_thread::sleep_until(start + std::chrono::duration<double>(delay));
    if (delay > 0) screen.Click(*window, static_cast<int>(shop.x), static_cast<int>(shop.y));
    std::this_thread::sleep_until(start + std::chrono::duration<double>(delay + 2));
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
        const std::vector<uint8_t> lobby = AfterAClickAt(screen, home, shop, 0);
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

/// The driver, drawing as it goes, with a player's session of rounds and scene changes.
class Session {
public:
    Session() : drive(Command()) {}

    json Ask(const std::string& line) {
        const std::string answer = drive.Ask(line);
        return answer.empty() ? json{{"ok", false}} : json::parse(answer);
    }

    /// Closes whatever stands in the way, for up to twenty seconds, until `control` can be pressed.
    bool Reach(const std::string& control, int tries = 40) {
        for (int tried = 0; tried < tries; ++tried) {
            const auto controls = Ask("controls").value("controls", std::vector<std::string>{});
            if (std::ranges::count(controls, control) > 0) return true;
            if (std::ranges::count(controls, std::string("Close")) > 0) Ask("tap Close");
            Ask("wait 0.5");
        }
        return false;
    }

    /// A round at the smallest stake that ends in a push, so that the balance lasts.
    bool PlayRound() {
        if (!Reach("Chip0")) return false;
        Ask("tap Chip0");
        Ask("wait 1");
        Ask("cards 10 10 10 10");
        if (!Reach("Deal") || !Ask("tap Deal").value("ok", false)) return false;
        Ask("wait 2.5");
        if (Reach("Stand", 6)) Ask("tap Stand");
        Ask("wait 4");
        return true;
    }

    /// To the lobby and back to the table: two scene changes.
    bool ToTheLobbyAndBack() {
        if (!Reach("Pause")) return false;
        Ask("tap Pause");
        Ask("wait 1");
        Ask("tap Leave");
        Ask("wait 0.5");
        Ask("tap Yes");
        if (!Reach("Table0")) return false;
        Draw();
        Ask("tap Table0");
        Ask("wait 2");
        Draw();
        return true;
    }

    void Draw() { Ask("shot /dev/null"); }

    double MegabytesOf(const std::string& key) const { return static_cast<double>(drive.Status(key)) / 1024; }

private:
    static std::vector<std::string> Command() {
        std::vector<std::string> command{Beside("blackjack-drive"), "--set", "Table=0"};
        for (const std::string& set : ReturningPlayer()) command.insert(command.end(), {"--set", set});
        return command;
    }

    Child drive;
};

/// Peak memory over a thousand rounds and two hundred scene changes, and the growth from the first tenth on.
void MemoryOverASession(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        session.Draw();
        double afterRounds = 0, afterChanges = 0;
        for (int round = 1; round <= 1000; ++round) {
            if (!session.PlayRound()) return state.SkipWithError(fmt::format("round {} did not play", round).c_str());
            if (round % 10 == 0) session.Draw();
            if (round == 100) afterRounds = session.MegabytesOf("VmRSS");
        }
        state.counters["rss_after_100_rounds_MB"] = afterRounds;
        state.counters["rss_after_1000_rounds_MB"] = session.MegabytesOf("VmRSS");
        for (int change = 2; change <= 200; change += 2) {
            if (!session.ToTheLobbyAndBack()) return state.SkipWithError("the lobby does not lead back to the table");
            if (change == 20) afterChanges = session.MegabytesOf("VmRSS");
        }
        state.counters["rss_after_20_changes_MB"] = afterChanges;
        state.counters["rss_after_200_changes_MB"] = session.MegabytesOf("VmRSS");
        state.counters["peak_MB"] = session.MegabytesOf("VmHWM");
    }
}
BENCHMARK(MemoryOverASession)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
