/*
 * Runs the game as a process of its own on a save that is out of room, write-protected or damaged,
 * and compares three things: what the player is shown, what the error output says and what is on
 * disk. Each test starts from the same returning player's save. One game is held in conversation,
 * so that its disk can fail and recover during play; the others get their whole script at the
 * start.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "support/DriverAnswers.h"
#include "support/Eventually.h"
#include "support/Files.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

// The real game on a save that it cannot write, or cannot read: it says what is wrong and where, and destroys nothing.

namespace {

namespace fs = std::filesystem;
using namespace Testing;
using nlohmann::json;
using testing::HasSubstr;

// Any user other than the files' owner would do. Handing files over with chown needs root, so the
// read-only test has to run as root.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

std::vector<std::string> Texts(const json& answer) {
    std::vector<std::string> texts;
    for (const json& label : answer["texts"]) texts.push_back(label["text"]);
    return texts;
}

/// The balance in the file, read from a copy so that the game's own file is left as it is.
int64_t ChipsOnDisk(const fs::path& folder) {
    // The -wal file holds commits that may not be in save.db yet; without it the balance could be
    // an old one. SQLite merges the two when it opens the copy, for which it needs write access.
    const TemporaryFolder copy;
    for (const char* name : {"save.db", "save.db-wal"}) {
        if (fs::exists(folder / name)) fs::copy_file(folder / name, copy.Path() / name);
    }
    sqlite3* database = nullptr;
    sqlite3_open_v2((copy.Path() / "save.db").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = 'ChipsInGame'", -1, &statement, nullptr);
    // -1 also covers a database that didn't open or has no such table, as stepping a null
    // statement yields no row.
    const int64_t chips = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return chips;
}

void LimitFileSize(pid_t process, rlim_t bytes) {
    // Only the soft limit moves. A hard limit, once lowered, could not be raised again without
    // privilege.
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

class UnsoundDisk : public testing::Test {
protected:
    /// A returning player's save, with 20 000 chips, in the lobby.
    void SetUp() override {
        ASSERT_TRUE(MakeReturningPlayersSave(folder.Path()));
        ASSERT_EQ(ChipsOnDisk(folder.Path()), 20'000);
    }

    fs::path Save() const { return folder.Path() / "save.db"; }

    TemporaryFolder folder;
};

TEST_F(UnsoundDisk, AFullDiskKeepsTheLastSaveAndTheGameSavesAgainOnceThereIsRoom) {
    // Going over the file size limit raises SIGXFSZ, which kills by default. Ignored, it lets the
    // write fail with an error that the game can handle; an ignored signal stays ignored across
    // exec.
    Process game(DriverOn(folder.Path()), Process::Conversation{}, [] { std::signal(SIGXFSZ, SIG_IGN); });
    const auto ask = [&](std::string_view commands) {
        // A command gives one line of answer, so "tap Table0\nwait 3\n" waits for two more than
        // there are. The last command needs its line break too.
        const size_t expected = Answers(game.Output()).size() + static_cast<size_t>(std::ranges::count(commands, '\n'));
        game.Send(commands);
        EXPECT_TRUE(Eventually([&] { return Answers(game.Output()).size() >= expected; })) << game.Errors();
        return Answers(game.Output()).back();
    };
    ask("wait 4\ntap Close\nwait 1\n");

    // At 0 bytes no regular file can be written, whatever its size.
    LimitFileSize(game.Id(), 0);
    ask("tap Table0\nwait 3\ntap Chip2\nwait 1\ntap Deal\nwait 1\n");
    const json shown = ask("texts\n");
    EXPECT_THAT(Texts(shown), testing::Contains("Your progress can't be saved"));
    EXPECT_EQ(ChipsOnDisk(folder.Path()), 20'000);

    LimitFileSize(game.Id(), RLIM_INFINITY);
    ask("wait 3\ntap Stand\nwait 8\ntap Chip2\nwait 1\n");
    const json saved = ask("state\n")["saved"];
    EXPECT_NE(saved["ChipsInGame"], 20'000);
    // Equal to the game's own figure, so the play that could not be saved earlier has reached the
    // disk as well.
    EXPECT_EQ(ChipsOnDisk(folder.Path()), saved["ChipsInGame"]);

    // The end of its input is what ends the game; Wait comes after it.
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
    const std::string log = game.Errors();
    EXPECT_THAT(log, HasSubstr(fmt::format("Could not save: disk I/O error ({})", Save().string())));
    // The first and last match are the same, so there is just one; the check above rules out none
    // at all.
    EXPECT_EQ(log.find("Could not save"), log.rfind("Could not save")) << "one line for the lot";
    EXPECT_THAT(log, HasSubstr("Saving works again"));
}

TEST_F(UnsoundDisk, AReadOnlySaveStopsTheGameWithWhereAndWhyAndKeepsTheSave) {
    struct Case {
        const char* what;
        /// Files that the player may write to; the others belong to someone else.
        std::vector<std::string> writable;
        const char* reason;
    };
    // The empty name is the folder itself: there the player may create files, but save.db stays
    // someone else's.
    const Case cases[] = {
        {"a folder of someone else's", {}, "Permission denied"},
        {"a save of someone else's", {"", "save.db.lock", "preferences.db", "preferences.db.lock"}, "read-only"},
    };
    for (const auto& [what, writable, reason] : cases) {
        SCOPED_TRACE(what);
        fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        for (const std::string& name : writable) ASSERT_EQ(chown((folder.Path() / name).c_str(), Nobody, NoGroup), 0);
        const std::string before = ReadFile(Save());

        Process game(DriverOn(folder.Path()), "wait 4\ntap Table0\nwait 2\n", {}, [] {
            // The user goes last, since dropping it gives up the right to change groups. Code 126
            // keeps a failure here apart from the 1 expected of the game.
            if (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0) _exit(126);
        });
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), testing::AllOf(HasSubstr(Save().string()), HasSubstr(reason)));
        EXPECT_TRUE(ReadFile(Save()) == before);
        // A save that can't be written is not a damaged one and must not be set aside.
        EXPECT_FALSE(fs::exists(folder.Path() / "save.db.damaged-1"));
        // Handed back to root, so that ownership doesn't leak into another case.
        for (const std::string& name : writable) ASSERT_EQ(chown((folder.Path() / name).c_str(), 0, 0), 0);
    }
}

TEST_F(UnsoundDisk, ADamagedSaveIsKeptAsItWasAndTheNewGameSaysSo) {
    const auto otherTables = [&] {
        // A sound SQLite database, only without the game's tables.
        sqlite3* database = nullptr;
        sqlite3_open((folder.Path() / "other.db").c_str(), &database);
        sqlite3_exec(database, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(database);
        return ReadFile(folder.Path() / "other.db");
    };
    // Built in full before the loop, as the second entry reads the good save that the first pass
    // overwrites.
    const std::pair<const char*, std::string> damages[] = {
        {"garbage", std::string(8192, '\x5a')},
        {"cut short", ReadFile(Save()).substr(0, 3000)},
        {"another program's", otherTables()},
    };
    for (int number = 1; const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        WriteFile(Save(), bytes);
        Process game(DriverOn(folder.Path()), "wait 3\ntexts\nstate\n");
        ASSERT_EQ(game.Wait(), 0) << game.Errors();
        // Numbers rise with each damaged save, so a later one never replaces an earlier.
        const std::string kept = fmt::format("save.db.damaged-{}", number++);
        EXPECT_THAT(game.Errors(), testing::AllOf(HasSubstr(Save().string() + " is unreadable"), HasSubstr(kept)));
        EXPECT_TRUE(ReadFile(folder.Path() / kept) == bytes);

        const std::vector<json> answers = Answers(game.Output());
        ASSERT_EQ(answers.size(), 3u);
        EXPECT_THAT(Texts(answers[1]), testing::Contains("Your save was damaged: a new game begins"));
        EXPECT_EQ(answers[2]["saved"]["ChipsInGame"], ChipsOnDisk(folder.Path()));
        // A new game's balance, not the old 20'000 rescued from somewhere.
        EXPECT_NE(ChipsOnDisk(folder.Path()), 20'000);
    }
}

}  // namespace
