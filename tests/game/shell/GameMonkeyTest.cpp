#include <sqlite3.h>

#include <fmt/ranges.h>

#include <cstdio>

#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/Process.h"
#include "support/TableTest.h"
#include "support/TemporaryFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace Testing;
using nlohmann::json;
using Strings = std::vector<std::string>;

/// Where the player stands when the game starts.
enum class Player { New, Rich, Broke };

constexpr std::array<Engine::Vec2, 3> CommonSizes{{{1280, 720}, {2340, 1080}, {1024, 768}}};

/// The keys of a save file as the driver's state gives them; empty if there is no such file.
json SavedOnDisk(const std::filesystem::path& file) {
    json saved = json::object();
    sqlite3* database = nullptr;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_prepare_v2(database, "SELECT key, type, value FROM entries", -1, &rows, nullptr);
    }
    const auto text = [&](int column) {
        const unsigned char* characters = sqlite3_column_text(rows, column);
        return characters ? std::string(reinterpret_cast<const char*>(characters)) : std::string("(null)");
    };
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        const std::string type = text(1);
        json& value = saved[text(0)];
        if (type == "text") {
            value = text(2);
        } else if (type == "bool") {
            value = sqlite3_column_int64(rows, 2) != 0;
        } else {
            value = sqlite3_column_int64(rows, 2);
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(database);
    return saved;
}

/// The whole game, played by a seeded monkey from one kind of save: taps, double taps, touches and drags, the back
/// key, pauses, clock jumps, resizes and restarts. After every command the log holds no error, the balance is not
/// negative, some control can be pressed or comes with waiting, and the save on disk is what the game last saved.
/// A failure shows the driver script that replays the run up to it.
class GameMonkey : public testing::Test {
protected:
    /// One start of the game: how it was started, and what it was sent until it ended.
    struct Start {
        Drive::Options options;
        Strings commands;
    };

    static constexpr double Patience = 120, WaitStep = 0.25;

    void SetUp() override {
        current = this;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] {
            if (current) std::fputs(current->Replay().c_str(), stderr);
        });
#endif
    }

    void TearDown() override {
        driver.reset();
        current = nullptr;
    }

    /// Seeds the monkey, and starts the game from that kind of save.
    void Begin(Player player, int seed) {
        this->seed = seed;
        whim.emplace(static_cast<uint64_t>(seed * 3 + static_cast<int>(player)));
        size = whim->OneOf(CommonSizes);
        StartGame(SetsFor(player, seed));
    }

    /// The first problem, if any, within that many events.
    std::string Play(int events) {
        std::string problem = Problem(false);
        if (problem.empty()) problem = LeadOn();
        for (int event = 0; event < events && problem.empty(); ++event) {
            problem = Move();
            ++moves;
        }
        return problem.empty() ? problem : fmt::format("event {}, {}", moves, problem);
    }

    Strings SetsFor(Player player, int seed) {
        const auto set = [](const char* key, int64_t value) { return fmt::format("{}={}", key, value); };
        // A returning player has agreed to the terms, and so has played the first hands, and seen the first spin.
        const Strings returning{"TermsAgreed=1", "TutorialLucky=1"};
        Strings sets;
        if (player == Player::Rich) {
            const int64_t points = 100'000 + whim->Below(5'000'000);
            sets = {set("ChipsInGame", 1'000'000 + whim->Below(5'000'000'000)), set("VipPoints", points),
                    set("LastVipIndex", points), set("MenuOpenedCounter", 20), set("Payer", 3)};
        } else if (player == Player::Broke) {
            // Nothing at all, or too little for the cheapest table.
            sets = {set("ChipsInGame", seed % 2 ? 0 : Game::GameUtil::GetMinBetAtTable(0) - 1),
                    set("MenuOpenedCounter", 5)};
        } else {
            return {};
        }
        sets.insert(sets.begin(), returning.begin(), returning.end());
        return sets;
    }

    void StartGame(Strings sets) {
        driver.reset();
        const Drive::Options options{.DataDir = folder.Path(),
                                     .Seed = static_cast<uint64_t>(1000 * seed) + starts.size(),
                                     .Size = size,
                                     .Sets = std::move(sets)};
        starts.push_back({options, {}});
        verified.clear();
        driver.emplace(options);
    }

    /// Ends the game and starts it again on the same save, with the wall clock where it was.
    void Restart() {
        const auto sinceStart =
            driver->Game.Clock.UtcNow() - (Standins::SimulatedClock::StartDay + Standins::SimulatedClock::StartHour);
        StartGame({});
        Send(fmt::format("clock {}", std::chrono::duration<double>(sinceStart).count()));
    }

    json Send(const std::string& command) {
        starts.back().commands.push_back(command);
        return driver->Execute(command);
    }

    /// Sends the command, restarts the game if it has ended, and says what is wrong afterwards, if anything.
    std::string Do(const std::string& command) {
        Send(command);
        if (driver->Game.App.QuitRequested()) Restart();
        return After(command);
    }

    std::string After(const std::string& what) {
        ++commands;
        std::string problem = Problem(what == "pause");
        if (problem.empty()) problem = LeadOn();
        return problem.empty() ? problem : fmt::format("after \"{}\", command {}: {}", what, commands, problem);
    }

    /// While nothing can be pressed, waits for something that can.
    std::string LeadOn() {
        if (driver->Game.App.IsPaused()) return "";
        double waited = 0;
        for (; driver->Game.Controls().empty(); waited += WaitStep) {
            if (waited >= Patience) {
                return fmt::format("nothing to press in {} for {} s", driver->Game.App.Scenes.ActiveName(), waited);
            }
            driver->Game.Wait(WaitStep);
        }
        if (waited > 0) starts.back().commands.push_back(fmt::format("wait {}", waited));
        return Problem(false);
    }

    std::string Problem(bool paused) {
        if (log.Count(Platform::Log::Level::Error) > 0) {
            return "the log has an error: " + log.First(Platform::Log::Level::Error);
        }
        const Platform::Store& save = *driver->Save;
        if (save.Get<int64_t>("ChipsInGame", 0) < 0 || Game::SaveSystem::Instance->ChipsInGame < 0) {
            return fmt::format("the balance is negative: {} saved, {} in play", save.Get<int64_t>("ChipsInGame", 0),
                               Game::SaveSystem::Instance->ChipsInGame);
        }
        if (!save.HasUnflushedChanges() && save.All() != verified) {
            const json onDisk = SavedOnDisk(folder.Path() / "save.db"), saved = driver->State()["saved"];
            if (onDisk != saved)
                return "the save on disk is not what the game saved: " + json::diff(onDisk, saved).dump();
            verified = save.All();
        }
        // Pausing is the moment when a phone may end the game unasked: all of it must be saved by then.
        if (paused) {
            Strings unsaved;
            for (const auto& [name, field] : Game::SaveSystem::Instance->Keys()) {
                std::visit(
                    [&]<class T>(const T* value) {
                        if (save.Get<T>(name, T{}) != *value || !save.HasKey(name)) unsaved.push_back(name);
                    },
                    field);
            }
            if (!unsaved.empty()) return fmt::format("paused with unsaved {}", fmt::join(unsaved, ", "));
        }
        return "";
    }

    /// A control, favouring those that move the game on.
    std::string PickControl(const Strings& controls) {
        static const std::set<std::string, std::less<>> onwards{
            "Deal", "Hit", "Stand", "Close", "Yes", "Spin", "Table0", "TutorialStart", "DoubleDown", "Split"};
        Strings choices;
        for (const std::string& name : controls) choices.insert(choices.end(), onwards.contains(name) ? 4 : 1, name);
        return whim->OneOf(choices);
    }

    std::string Pixel(float extent) {
        return fmt::format("{}", whim->Below(static_cast<int64_t>(extent)));
    }

    /// Minutes to days, evenly on a logarithmic scale, so that wheels, offers and VIP periods all come to an end.
    std::string ClockJump() {
        return fmt::format("clock {:.0f}", std::exp(whim->Between(std::log(60.f), std::log(4e6f))));
    }

    std::string Resize() {
        if (whim->Below(3) > 0)
            size = whim->OneOf(CommonSizes);
        else
            size = {static_cast<float>(320 + whim->Below(2600)), static_cast<float>(240 + whim->Below(1400))};
        return fmt::format("resize {} {}", size.x, size.y);
    }

    /// One event: a few commands, checked after each. Says what went wrong, if anything.
    std::string Move() {
        const Strings controls = driver->Game.Controls();
        const bool paused = driver->Game.App.IsPaused();
        const int64_t roll = whim->Below(100);
        std::string problem;
        const auto run = [&](const Strings& sequence) {
            for (const std::string& command : sequence) {
                if (problem.empty()) problem = Do(command);
            }
        };
        if (paused && roll < 80) {
            run({"resume"});
        } else if (roll < 48 && !controls.empty()) {
            run({"tap " + PickControl(controls)});
        } else if (roll < 54 && !controls.empty()) {
            const std::string tap = "tap " + whim->OneOf(controls);
            run({tap, tap});
        } else if (roll < 62) {
            run({fmt::format("touch {} {}", Pixel(size.x), Pixel(size.y))});
        } else if (roll < 68) {
            // Mostly sideways, as the lobby's row of tables and the chip rack scroll.
            const std::string y = Pixel(size.y);
            run({fmt::format("drag {} {} {} {}", Pixel(size.x), y, Pixel(size.x), whim->Below(2) ? y : Pixel(size.y))});
        } else if (roll < 74) {
            run({"back"});
        } else if (roll < 80) {
            // Minimised for a while, the clock going on meanwhile.
            Strings minimised{"pause", "resume"};
            if (whim->Below(2)) minimised.insert(minimised.begin() + 1, ClockJump());
            run(minimised);
        } else if (roll < 85) {
            run({ClockJump()});
        } else if (roll < 88) {
            run({Resize()});
        } else if (roll < 89) {
            Restart();
            problem = After("restart");
        } else if (roll < 92) {
            // Pairs and aces, so that splits and insurance come up often.
            run({whim->Below(2) ? "cards 8 8 8 8 8 8 8 8" : "cards 11 11 10 10 11 11 10 10"});
        } else if (roll < 96 && driver->Game.App.Input.Focused()) {
            static const Strings names{"Al", "Ann", "Monkey", "   ", "Zażółć", "0123456789012345678901234567890123"};
            run({"type " + whim->OneOf(names)});
        } else {
            run({fmt::format("wait {:.1f}", whim->Between(2, 30))});
        }
        if (problem.empty() && whim->Below(4) > 0) problem = Do(fmt::format("wait {:.2f}", whim->Between(0, 1)));
        return problem;
    }

    /// A shell script that replays the run: each start of the game is one run of the driver on the same folder.
    std::string Replay(std::string_view program = "build/blackjack-drive") const {
        std::string script = "folder=$(mktemp -d)\n";
        for (const auto& [options, sent] : starts) {
            script += fmt::format("{} --data-dir \"$folder\" --seed {} --size {}x{}", program, options.Seed,
                                  options.Size.x, options.Size.y);
            for (const std::string& set : options.Sets) script += fmt::format(" --set '{}'", set);
            script += fmt::format(" <<'END'\n{}\nEND\n", fmt::join(sent, "\n"));
        }
        return script;
    }

    static inline const GameMonkey* current = nullptr;

    const LogCapture log;
    const TemporaryFolder folder;
    int seed = 0;
    std::optional<Engine::Random> whim;
    Engine::Vec2 size;
    std::vector<Start> starts;
    /// The store's values last found on disk.
    Platform::Store::Values verified;
    int moves = 0, commands = 0;
    std::optional<Drive::Driver> driver;
};

#if defined(__SANITIZE_ADDRESS__)
// The sanitisers slow the game some sevenfold.
constexpr int DefaultEvents = 600;
#else
constexpr int DefaultEvents = 2'000;
#endif

class EverySave : public GameMonkey, public testing::WithParamInterface<std::tuple<Player, int>> {};

TEST_P(EverySave, KeepsTheGameGoingAndItsSaveTrue) {
    const auto [player, seed] = GetParam();
    Begin(player, seed);
    const std::string problem = Play(NumberFromEnvironment("BLACKJACK_MONKEY_EVENTS", DefaultEvents));
    if (!problem.empty()) FAIL() << problem << "\nThis replays it:\n" << Replay();
}

TEST_F(GameMonkey, PrintsAScriptThatPlaysTheSameGameInTheDriver) {
    Begin(Player::Rich, 7);
    // Long enough for a restart or two.
    while (starts.size() < 3) ASSERT_EQ(Play(50), "");
    json played = driver->State();
    played["ok"] = true;
    driver.reset();

    starts.back().commands.push_back("state");
    Process replay({"bash", "-c", Replay((Desktop::Folders::Resources().parent_path() / "blackjack-drive").string())});
    ASSERT_EQ(replay.Wait(), 0) << replay.Errors();
    std::istringstream answers(replay.Output());
    std::string last;
    for (std::string line; std::getline(answers, line);) last = line;
    EXPECT_EQ(json::parse(last), played);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Player, int>>& info) {
    constexpr std::array names{"New", "Rich", "Broke"};
    return fmt::format("{}{}", names.at(static_cast<size_t>(std::get<0>(info.param))), std::get<1>(info.param));
}

/// BLACKJACK_GAME_MONKEY_SEEDS=100 makes a longer run, and BLACKJACK_GAME_MONKEY_FIRST_SEED another one.
testing::internal::ParamGenerator<int> Seeds() {
    const int first = NumberFromEnvironment("BLACKJACK_GAME_MONKEY_FIRST_SEED", 1);
    return testing::Range(first, first + NumberFromEnvironment("BLACKJACK_GAME_MONKEY_SEEDS", 1));
}

INSTANTIATE_TEST_SUITE_P(GameMonkey, EverySave,
                         testing::Combine(testing::Values(Player::New, Player::Rich, Player::Broke), Seeds()), NameOf);

}  // namespace
