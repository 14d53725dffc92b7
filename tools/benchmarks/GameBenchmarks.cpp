/*
 * Times saves and frames of a running game, in microseconds per iteration. Each benchmark builds
 * its own driver before the timed loop, so start-up is not counted, and the two save benchmarks
 * give theirs a data folder that goes when they end.
 */
#include <benchmark/benchmark.h>

#include "driver/Driver.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Table.h"

namespace {

/// A save on a real disk, beside the program.
class OnDisk {
public:
    // The driver goes first, while its data folder still exists; as a member it would otherwise
    // outlive this body and the removal.
    ~OnDisk() {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    // Must stay declared above the driver, whose initialiser reads it.
    const std::filesystem::path folder = Desktop::Folders::Resources().parent_path() / "benchmark-save";
    std::optional<Drive::Driver> driver{Drive::Options{.DataDir = folder}};
};

void SaveThatChangesNothing(benchmark::State& state) {
    const OnDisk disk;
    for (auto _ : state) Game::SaveSystem::Instance->Save();
}
BENCHMARK(SaveThatChangesNothing)->Unit(benchmark::kMicrosecond);

void SaveOfOneKeyAndItsFrame(benchmark::State& state) {
    OnDisk disk;
    for (auto _ : state) {
        Game::SaveSystem::Instance->RandChipsInGame();
        disk.driver->Game.Frame();
    }
}
BENCHMARK(SaveOfOneKeyAndItsFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void UndrawnFrameWithBotsAtPlay(benchmark::State& state) {
    Drive::Driver driver({.Sets = {"Table=1"}});
    Game::Table& table = *Game::GameUtil::GetSceneManager()->Get<Game::Table>();
    for (int position = 0; position < 3; ++position) table.AddBotAtTable(position);
    for (auto _ : state) driver.Game.Frame();
}
BENCHMARK(UndrawnFrameWithBotsAtPlay)->Unit(benchmark::kMicrosecond);

void FindingAFrameUnchanged(benchmark::State& state) {
    Drive::Driver driver({});
    driver.Game.Wait(1);
    driver.Game.App.Draw();
    // No frame runs between these draws, and the first draw was made before timing began.
    for (auto _ : state) driver.Game.App.Draw();
}
BENCHMARK(FindingAFrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
