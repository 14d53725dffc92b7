#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/syscall.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "support/DriverAnswers.h"
#include "support/Files.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

// The real game, killed at random moments of play on a save of its own: each time the save must be whole, and the
// next start must find every chip that the player had.

namespace {

namespace fs = std::filesystem;
using namespace Testing;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

/// What the save gives the player: the balance and what a table owes.
int64_t Wealth(const json& saved) {
    return saved.value("ChipsInGame", int64_t{0}) + saved.value("ChipsOnTable", int64_t{0});
}

/// A look at a save as the next start would find it, on a copy, so that the game's own recovery is left to the game.
struct SaveOnDisk {
    std::string integrity;
    json saved = json::object();
};

SaveOnDisk ReadSave(const fs::path& folder) {
    const TemporaryFolder copy;
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(folder / fmt::format("save.db{}", suffix))) {
            fs::copy_file(folder / fmt::format("save.db{}", suffix), copy.Path() / fmt::format("save.db{}", suffix));
        }
    }
    SaveOnDisk found;
    sqlite3* database = nullptr;
    sqlite3_open_v2((copy.Path() / "save.db").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(database, sqlite3_close);
    const auto each = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt* statement, int column) {
        const unsigned char* bytes = sqlite3_column_text(statement, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes)) : std::string();
    };
    each("PRAGMA integrity_check", [&](sqlite3_stmt* row) { found.integrity += text(row, 0); });
    each("SELECT key, value FROM entries WHERE type IN ('int64', 'int32')",
         [&](sqlite3_stmt* row) { found.saved[text(row, 0)] = sqlite3_column_int64(row, 1); });
    return found;
}

/// Waits a little while, at most, for the process to be in a system call that writes or syncs a file, and says
/// whether it came.
bool AwaitWriting(pid_t process) {
    const fs::path calls = fmt::format("/proc/{}/syscall", process);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < end) {
        long number = -1;
        std::ifstream(calls) >> number;
        if (number == SYS_pwrite64 || number == SYS_fsync || number == SYS_fdatasync) return true;
    }
    return false;
}

/// A minute or so of play from the lobby: rounds at a table, leaving it, the shop and the lucky wheel, in an order and
/// with choices of the seed's. The state follows every step, so that a run's answers tell where it was.
std::string PlayFrom(uint32_t seed) {
    std::mt19937 whim(seed);
    const auto pick = [&](std::initializer_list<const char*> choices) {
        return choices.begin()[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(whim)];
    };
    // The lobby may open with an offer.
    std::vector<std::string> steps{"wait 4", "tap Close", "wait 1"};
    const auto rounds = [&] {
        steps.push_back(fmt::format("tap Table{}", whim() % 2));
        steps.push_back("wait 3");
        for (int round = 0; round < 2; ++round) {
            for (uint32_t chip = 0; chip <= whim() % 3; ++chip) {
                steps.insert(steps.end(), {pick({"tap Chip0", "tap Chip1", "tap Chip2"}), "wait 1"});
            }
            // Minimised, the game credits the balance with what leaving would pay, and takes it back on resuming.
            if (whim() % 2) steps.insert(steps.end(), {"pause", "resume"});
            steps.insert(steps.end(), {"tap Deal", "wait 1.5", "wait 1.5"});
            if (whim() % 2) steps.insert(steps.end(), {"tap Hit", "wait 1"});
            steps.insert(steps.end(), {"tap Stand", "wait 1", "wait 1", "wait 1", "wait 1", "wait 1"});
        }
        steps.insert(steps.end(),
                     {"tap Pause", "wait 1", "tap Leave", "wait 1", "tap Yes", "wait 3", "tap Close", "wait 1"});
    };
    const auto shop = [&] {
        steps.insert(steps.end(), {"tap Shop", "wait 1", pick({"tap Buy:blackjack.chips1", "tap Buy:blackjack.chips2"}),
                                   "wait 2", "tap Close", "wait 1", "tap Close", "wait 1"});
    };
    const auto wheel = [&] {
        steps.insert(steps.end(), {"tap Wheel", "wait 1", "tap Spin"});
        for (int pause = 0; pause < 7; ++pause) steps.push_back("wait 2");
        steps.insert(steps.end(), {"tap Close", "wait 1"});
    };
    std::vector<std::function<void()>> visits{rounds, shop, wheel};
    std::shuffle(visits.begin(), visits.end(), whim);
    for (const auto& visit : visits) visit();

    std::string script;
    for (const std::string& step : steps) script += step + "\nstate\n";
    return script;
}

/// What a wheel's spin costs: the free spin's timer, or a gold spin.
std::tuple<int64_t, int64_t> Spins(const json& saved) {
    return {saved.value("resetLuckyWheelTicks", int64_t{0}), saved.value("GoldWheelFreeSpin", int64_t{0})};
}

void ExpectNoSpinWithoutItsPrize(const json& before, const json& after) {
    if (Spins(before) == Spins(after)) return;
    const auto prizes = [](const json& saved) { return Wealth(saved) + saved.value("VipPoints", int64_t{0}); };
    EXPECT_NE(prizes(before), prizes(after)) << "a spin was spent and its prize lost";
}

/// A bet that has no cards yet is still the player's, and a spin is spent only with its prize: the save says so at
/// every step, whatever the game's own reckoning.
void ExpectEveryStateToKeepWhatIsThePlayers(const std::string& script, const std::vector<json>& answers) {
    std::istringstream lines(script);
    std::string command;
    const json* last = nullptr;
    for (const json& answer : answers) {
        if (answer.contains("saved")) {
            if (last) ExpectNoSpinWithoutItsPrize((*last)["saved"], answer["saved"]);
            last = &answer;
        }
        const std::string previous = std::exchange(command, "");
        std::getline(lines, command);
        const json& table = answer.value("table", json());
        // A pause credits the balance instead, and the table empties its seats only after the cards have flown.
        if (table.is_null() || !table["dealer"].empty() || previous == "tap Deal" || previous == "pause") continue;
        int64_t staked = 0;
        for (const json& seat : table["seats"]) {
            if (!seat["bot"]) staked += seat["stake"].get<int64_t>();
        }
        // Chips on their way home from the last round are owed too.
        EXPECT_GE(answer["saved"]["ChipsOnTable"], staked) << "after " << previous;
    }
}

class KilledGame : public testing::Test {
protected:
    /// A returning player's save with chips to play with, made by the game itself.
    void SetUp() override { ASSERT_TRUE(MakeReturningPlayersSave(pristine.Path())); }

    void Restore(const fs::path& folder) const {
        fs::remove_all(folder);
        fs::copy(pristine.Path(), folder);
    }

    TemporaryFolder pristine;
};

TEST_F(KilledGame, KeepsAWholeSaveAndEveryChip) {
    const char* asked = std::getenv("BLACKJACK_KILLS");
    const int kills = asked ? std::atoi(asked) : 20;
    constexpr int KillsPerScript = 10;
    std::mt19937 chance(20'260'302);
    const TemporaryFolder work;
    const fs::path folder = work.Path() / "save";
    int inSave = 0;
    const json pristineSave = ReadSave(pristine.Path()).saved;
    std::vector<json> reference;
    Clock::duration length{};

    for (int kill = 0; kill < kills; ++kill) {
        const uint32_t seed = static_cast<uint32_t>(kill / KillsPerScript);
        const std::string script = PlayFrom(seed);
        if (kill % KillsPerScript == 0) {
            // The whole script, unharmed; the same seed and save give the same game.
            Restore(folder);
            Process whole(DriverOn(folder, {"--seed", std::to_string(seed)}), script);
            const Clock::time_point start = Clock::now();
            ASSERT_EQ(whole.Wait(), 0) << whole.Errors();
            length = Clock::now() - start;
            reference = Answers(whole.Output());
            ASSERT_EQ(reference.size(), static_cast<size_t>(std::ranges::count(script, '\n')));
            ExpectEveryStateToKeepWhatIsThePlayers(script, reference);
        }
        SCOPED_TRACE(fmt::format("kill {} of script {}", kill, seed));

        Restore(folder);
        std::vector<json> answers;
        {
            Process game(DriverOn(folder, {"--seed", std::to_string(seed)}), script);
            std::this_thread::sleep_for(length * std::uniform_real_distribution<>(0.05, 0.95)(chance));
            // Every other kill waits for the game to be writing or syncing its save.
            if (kill % 2) inSave += AwaitWriting(game.Id());
            game.Kill();
            answers = Answers(game.Output());
        }
        ASSERT_LE(answers.size(), reference.size());
        ASSERT_TRUE(std::equal(answers.begin(), answers.end(), reference.begin()));

        // The kill came between the last state answered and the next one.
        json before = pristineSave, after;
        for (size_t k = 0; k < reference.size() && after.is_null(); ++k) {
            if (reference[k].contains("saved")) (k < answers.size() ? before : after) = reference[k]["saved"];
        }
        if (after.is_null()) after = before;
        const SaveOnDisk save = ReadSave(folder);
        ASSERT_EQ(save.integrity, "ok");
        const int64_t wealth = Wealth(save.saved);
        EXPECT_THAT(wealth, testing::AnyOf(Wealth(before), Wealth(after))) << "after " << answers.size() << " answers";
        ExpectNoSpinWithoutItsPrize(before, save.saved);

        Process again(DriverOn(folder), "wait 5\nstate\ncontrols\n");
        ASSERT_EQ(again.Wait(), 0) << again.Errors();
        const std::vector<json> restarted = Answers(again.Output());
        ASSERT_EQ(restarted.size(), 3u);
        EXPECT_THAT(restarted[1]["scene"], testing::AnyOf("Menu", "Gameplay"));
        EXPECT_THAT(restarted[2]["controls"], testing::Not(testing::IsEmpty()));
        EXPECT_EQ(restarted[1]["saved"]["ChipsInGame"], wealth);
        EXPECT_EQ(restarted[1]["saved"]["ChipsOnTable"], 0);
        EXPECT_THAT(again.Errors(), testing::Not(testing::HasSubstr("unreadable")));
    }
    RecordProperty("KilledInASave", inSave);
    std::cout << kills << " kills, " << inSave << " of them in a write or sync of the save\n";
}

}  // namespace
