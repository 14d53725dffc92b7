// Frames of the real scenes at 1280 x 720: their updates undrawn, and their drawing beside a frame of plain SDL.

#include <nlohmann/json.hpp>
#include <thread>

#include "Measure.h"
#include "SdlReference.h"
#include "game/state/GameUtil.h"
#include "game/table/Table.h"

namespace Bench {
namespace {

struct Screen {
    const char* name;
    /// The lobby's controls that lead there; none for the lobby itself.
    std::vector<std::string> taps = {};
    /// A table whose three seats are taken by bots at play, in place of the lobby.
    bool fullTable = false;
    /// A new player's first start: the table, with its welcome over it.
    bool newPlayer = false;
};

const std::vector<Screen> Screens{
    {"Lobby"},
    {"FullTable", {}, true},
    {"Shop", {"Shop"}},
    {"Wheel", {"Wheel"}},
    {"Vip", {"Vip"}},
    {"Achievements", {"Achievements"}},
    {"Settings", {"Settings"}},
    {"Rules", {"Rules"}},
};

std::unique_ptr<Drive::Driver> AtAFullTable() {
    std::vector<std::string> sets = ReturningPlayer();
    sets.emplace_back("Table=1");
    auto driver = std::make_unique<Drive::Driver>(Drive::Options{.Sets = sets});
    Game::Table& table = *Game::GameUtil::GetSceneManager()->Get<Game::Table>();
    for (int position = 0; position < 3; ++position) table.AddBotAtTable(position);
    return driver;
}

/// A driver showing `screen`, with `drawnSeconds` of frames drawn once it is there; `prepareAhead` off makes no art
/// ahead of need.
std::unique_ptr<Drive::Driver> Open(const Screen& screen, benchmark::State& state, double drawnSeconds = 1,
                                    bool prepareAhead = true) {
    std::unique_ptr<Drive::Driver> driver = screen.newPlayer   ? std::make_unique<Drive::Driver>(Drive::Options{})
                                            : screen.fullTable ? AtAFullTable()
                                                               : InTheLobby();
    driver->Game.App.PrepareAhead = prepareAhead;
    for (const std::string& control : screen.taps) {
        if (!driver->Execute("tap " + control).value("ok", false)) state.SkipWithError(("no " + control).c_str());
    }
    driver->Game.Wait(2);
    for (double shown = 0; shown < drawnSeconds; shown += Drive::Simulation::FrameTime) {
        driver->Game.Frame();
        driver->Game.App.Draw();
    }
    return driver;
}

/// One frame as the game's loop runs it, drawn and rasterised; in milliseconds.
double DrawnFrame(Drive::Driver& driver, bool evenIfUnchanged) {
    const Clock::time_point start = Clock::now();
    driver.Game.Frame();
    if (driver.Game.App.Draw(evenIfUnchanged)) FinishDrawing();
    return MillisecondsSince(start);
}

const std::filesystem::path& Art() {
    static const std::filesystem::path art = Desktop::Folders::Resources() / "art";
    return art;
}

/// Undrawn frames, one at a time, for their spread: the 99th percentile, and how many run in a second.
void UpdateOf(benchmark::State& state, const Screen& screen) {
    const std::unique_ptr<Drive::Driver> driver = Open(screen, state, 0);
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        driver->Game.Frame();
        frames.push_back(MillisecondsSince(start) * 1000);
    }
    state.counters["p50_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["worst_us"] = *std::ranges::max_element(frames);
    state.counters["frames_per_s"] = 1e6 / Mean(frames);
}

/// A drawn frame of the screen against one of the reference, in turns so that the machine's load falls on both.
void DrawingOf(benchmark::State& state, const Screen& screen) {
    SdlReference reference(Art());
    const std::unique_ptr<Drive::Driver> driver = Open(screen, state);
    std::vector<double> game, plain;
    for (auto _ : state) {
        plain.push_back(reference.DrawFrame());
        game.push_back(DrawnFrame(*driver, true));
    }
    state.counters["ms"] = Median(game);
    state.counters["sdl_ms"] = Median(plain);
    state.counters["ratio"] = Median(game) / Median(plain);
    state.SetLabel(SdlReference::RendererName());
}

/// The worst of the drawn frames of `driver` over its first second, the lobby's over four from the launch; after
/// `taps`, whose frames count as half a tap each, as a tap takes two: the press and the release that opens a screen.
struct FirstSecond {
    double worst = 0, worstTap = 0;
};
void TimeFirstSecond(Drive::Driver& driver, const std::vector<std::string>& taps, bool launch, FirstSecond& result,
                     std::vector<double>& frames) {
    for (const std::string& control : taps) {
        const Clock::time_point start = Clock::now();
        driver.Execute("tap " + control);
        result.worstTap = std::max(result.worstTap, MillisecondsSince(start) / 2);
    }
    for (double shown = 0; shown < (launch ? 4 : 1); shown += Drive::Simulation::FrameTime) {
        frames.push_back(DrawnFrame(driver, false));
        result.worst = std::max(result.worst, frames.back());
    }
}

/// A player rests in the lobby a moment before a tap: frames on the real clock, as the game's loop runs them.
void RestInTheLobby(Drive::Driver& driver, double seconds) {
    Drive::Simulation& game = driver.Game;
    const auto period = std::chrono::microseconds(1'000'000 / 60);
    const Clock::time_point start = Clock::now();
    for (Clock::time_point previous = start; MillisecondsSince(start) < seconds * 1000;) {
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - std::exchange(previous, now)).count();
        game.Clock.Advance(elapsed);
        game.App.Frame(elapsed);
        if (game.App.Draw()) FinishDrawing();
        std::this_thread::sleep_until(now + period);
    }
}

/// The worst drawn frame in the first second of the screen, freshly started each time: the lobby's from the launch,
/// through the splash, and any other's from the tap in the lobby that opens it, after three seconds there. The game
/// opens its window beside its start, and its first frame waits for it only as its first picture does, which
/// `FirstPicture` measures: here the drawing is started before the launch's frames, not in the first. In turns,
/// the same with no art made ahead of need (`unprepared_*`); beside them, the typical frame of that second and the
/// reference frame, in the same run, show how much of it the machine's load accounts for.
void FirstSecondOf(benchmark::State& state, const Screen& screen) {
    const bool launch = screen.taps.empty() && !screen.fullTable;
    const std::vector<std::string> taps = screen.fullTable ? std::vector<std::string>{"Table1"} : screen.taps;
    std::vector<double> frames, unpreparedFrames, plain;
    FirstSecond prepared, unprepared;
    for (auto _ : state) {
        for (const bool ahead : {true, false}) {
            state.PauseTiming();
            {
                SdlReference reference(Art());
                for (int frame = 0; frame < 10; ++frame) plain.push_back(reference.DrawFrame());
            }
            std::unique_ptr<Drive::Driver> driver =
                launch ? std::make_unique<Drive::Driver>(Drive::Options{.Sets = ReturningPlayer()})
                       : Open({"Lobby"}, state, 1, ahead);
            driver->Game.App.PrepareAhead = ahead;
            driver->Game.Graphics.Open();
            if (!launch) RestInTheLobby(*driver, 3);
            state.ResumeTiming();
            TimeFirstSecond(*driver, taps, launch, ahead ? prepared : unprepared, ahead ? frames : unpreparedFrames);
            state.PauseTiming();
            driver.reset();
            state.ResumeTiming();
        }
    }
    state.counters["worst_ms"] = std::max(prepared.worst, prepared.worstTap);
    state.counters["tap_frame_ms"] = prepared.worstTap;
    state.counters["typical_ms"] = Median(frames);
    state.counters["unprepared_worst_ms"] = std::max(unprepared.worst, unprepared.worstTap);
    state.counters["unprepared_typical_ms"] = Median(unpreparedFrames);
    state.counters["sdl_ms"] = Median(plain);
}

/// How many of five seconds' frames are drawn once the screen has settled.
void DrawsWhileStill(benchmark::State& state, const Screen& screen) {
    const std::unique_ptr<Drive::Driver> driver = Open(screen, state, 3);
    int drawn = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 300; ++frame) {
            driver->Game.Frame();
            drawn += driver->Game.App.Draw() ? 1 : 0;
        }
    }
    state.counters["drawn_of_300"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}

/// Processor seconds of this process and all its threads, the rasteriser's among them.
double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// The cores that the settled screen keeps busy over `seconds`, in the game's own loop: frames on the real clock,
/// each changed one drawn and waited for, as a window's swap would, then a sleep until the next sixtieth.
double CoresOver(Drive::Driver& driver, double seconds) {
    Drive::Simulation& game = driver.Game;
    const auto period = std::chrono::microseconds(1'000'000 / 60);
    const Clock::time_point start = Clock::now();
    const double before = ProcessorSeconds();
    for (Clock::time_point previous = start; MillisecondsSince(start) < seconds * 1000;) {
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - std::exchange(previous, now)).count();
        game.Clock.Advance(elapsed);
        game.App.Frame(elapsed);
        const bool drawn = game.App.Draw();
        if (drawn) FinishDrawing();
        std::this_thread::sleep_until(now + period - std::chrono::milliseconds(drawn ? 1 : 0));
    }
    return (ProcessorSeconds() - before) / (MillisecondsSince(start) / 1000);
}

/// The settled screen's processor use, each changed frame drawn as the game draws it, beside the same frames each
/// drawn whole, in turns in the same run.
void AtRest(benchmark::State& state, const Screen& screen) {
    const std::unique_ptr<Drive::Driver> driver = Open(screen, state, 3);
    std::vector<double> cores, wholeCores;
    for (auto _ : state) {
        driver->Game.Graphics.DrawWhole = false;
        cores.push_back(CoresOver(*driver, 3));
        driver->Game.Graphics.DrawWhole = true;
        wholeCores.push_back(CoresOver(*driver, 3));
        driver->Game.Graphics.DrawWhole = false;
    }
    state.counters["cores"] = Median(cores);
    state.counters["whole_cores"] = Median(wholeCores);
}

const bool registered = [] {
    for (const Screen& screen : Screens) {
        const std::string name = screen.name;
        if (screen.fullTable || name == "Shop") {
            benchmark::RegisterBenchmark(("UpdateOf/" + name).c_str(), UpdateOf, screen)->MinTime(2);
        }
    }
    for (const Screen& screen : Screens) {
        benchmark::RegisterBenchmark(("DrawsWhileStill/" + std::string(screen.name)).c_str(), DrawsWhileStill, screen)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    std::vector<Screen> resting = Screens;
    resting.push_back({"NewPlayer", {}, false, true});
    for (const Screen& screen : resting) {
        benchmark::RegisterBenchmark(("AtRest/" + std::string(screen.name)).c_str(), AtRest, screen)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Screen& screen : Screens) {
        benchmark::RegisterBenchmark(("FirstSecondOf/" + std::string(screen.name)).c_str(), FirstSecondOf, screen)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Screen& screen : Screens) {
        benchmark::RegisterBenchmark(("DrawingOf/" + std::string(screen.name)).c_str(), DrawingOf, screen)
            ->Iterations(120)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace Bench
