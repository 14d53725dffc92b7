/*
 * Checks that SqliteStore keeps exactly what was last flushed, through damaged files, failed
 * writes, a second opener and sudden kills. The fixture's helpers each open a store and close it
 * again before they return, because a save can be open only once at a time. Save sets values and
 * flushes them, while Stored reads everything back through a fresh store. A file that cannot be
 * read is expected to be set aside under a numbered name, and one that merely cannot be opened is
 * expected to stay where it is.
 */
#include "desktop/SqliteStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>
#include <thread>

#include "desktop/SqliteDatabase.h"
#include "platform/StartupError.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Desktop::SqliteStore;
using Platform::Log::Level;
using Testing::ReadFile;
using Testing::WriteFile;
using Values = Platform::Store::Values;

/// While it lives, no file can be written beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
        // raise it again afterwards.
        const rlimit limit{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes up before the signal's handler returns, so that no write can meet the low
        // limit while the signal would end the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    // Writing past the limit raises SIGXFSZ, which ends a process by default; ignored, it lets the
    // write fail with an error instead. As a member's initializer this runs before the
    // constructor's body sets the limit.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// A save of many pages in which every key tells which round it is from.
Values SaveOfRound(int64_t round) {
    Values save{{"round", round}};
    // The width changes with the round as well as the number: round 1 gives 101 characters, round
    // 2 gives 102. A mixture of two rounds therefore equals neither.
    for (int key = 0; key < 40; ++key) save[fmt::format("key{}", key)] = fmt::format("{:>{}}", round, 100 + round % 99);
    return save;
}

bool Save(SqliteStore& store, const Values& values) {
    for (const auto& [key, value] : values) store.Set(key, value);
    return store.Flush();
}

class SqliteStoreTest : public testing::Test {
protected:
    void SaveAndClose(const Values& values) {
        SqliteStore store(file);
        ASSERT_TRUE(Save(store, values));
    }
    Values Stored() const { return SqliteStore(file).All(); }
    fs::path Beside(const std::string& suffix) const { return file.string() + suffix; }
    // The empty string means that the store opened. Exceptions other than StartupError pass
    // through and fail the test.
    std::string OpeningError() const try {
        Stored();
        return "";
    } catch (const Platform::StartupError& error) {
        return error.what();
    }

    Testing::TemporaryFolder folder;
    Testing::LogCapture log;
    // Neither "new" nor "folder" exists yet, so the first store has to create both.
    const fs::path file = folder.Path() / "new/folder/save.db";
};

TEST_F(SqliteStoreTest, KeepsWhatWasFlushedWithItsType) {
    // Each type is taken at an end or where it could pass for another: 1 as a 64-bit number beside
    // true, digits that must stay text, an empty key, and zero bytes inside a key and a value.
    Values values{{"long", std::numeric_limits<int64_t>::min()},
                  {"smallLong", int64_t{1}},
                  {"int", std::numeric_limits<int32_t>::min()},
                  {"yes", true},
                  {"no", false},
                  {"digits", "007"s},
                  {"", ""s},
                  {"any'\0bytes"s, "\xff\0\xc3'\";"s}};
    SaveAndClose(values);
    {
        SqliteStore store(file);
        ASSERT_TRUE(Save(store, {{"yes", int32_t{1}}}));
        // Set alone saves nothing, even when the store is closed properly: this key must be
        // missing below.
        store.Set("unflushed", true);
    }
    values["yes"] = int32_t{1};
    EXPECT_EQ(Stored(), values);

    SqliteStore(file).DeleteAll();
    EXPECT_EQ(Stored(), Values{});
    EXPECT_EQ(log.Count(Level::Error), 0);
}

TEST_F(SqliteStoreTest, RefusesASecondGameUntilTheFirstEnds) {
    {
        SqliteStore first(file);
        EXPECT_THAT(OpeningError(), testing::HasSubstr("already running"));
        // The refused second opening must leave the first store able to save.
        EXPECT_TRUE(Save(first, SaveOfRound(1)));
    }
    EXPECT_EQ(Stored(), SaveOfRound(1));
}

TEST_F(SqliteStoreTest, KeepsEachUnreadableFileAndBeginsAgain) {
    const auto sql = [&](const char* statement) {
        // The statement runs only when the damage is called, after the round's save is closed, and
        // it goes past the store's own checks.
        return [this, statement] { Desktop::SqliteDatabase(file).Run(statement); };
    };
    // The last cases are sound databases with values that do not fit: 1 << 31 is 2147483648, one
    // more than a 32-bit number holds, and a bool can only be 0 or 1. A file cut to nothing also
    // counts as damaged, not as new.
    const std::function<void()> damages[] = {
        [&] { WriteFile(file, std::string(4096, 'x')); },
        [&] { WriteFile(file, ReadFile(file).replace(2048, 64, 64, '\xff')); },
        [&] { fs::resize_file(file, 0); },
        [&] { fs::resize_file(file, 2048); },
        [&] { fs::resize_file(file, fs::file_size(file) - 3); },
        sql("ALTER TABLE entries RENAME TO others"),
        sql("ALTER TABLE entries ADD COLUMN more"),
        sql("UPDATE entries SET value = 'many' WHERE key = 'round'"),
        sql("UPDATE entries SET value = 1.5 WHERE key = 'round'"),
        sql("UPDATE entries SET type = 'int32', value = 1 << 31 WHERE key = 'round'"),
        sql("UPDATE entries SET type = 'bool', value = 2 WHERE key = 'round'"),
    };
    for (int number = 0; const auto& damage : damages) {
        SCOPED_TRACE(++number);
        SaveAndClose(SaveOfRound(number));
        damage();
        // Read before the store is opened again, since opening moves the damaged file away and
        // begins a new one.
        const std::string damaged = ReadFile(file);

        EXPECT_EQ(Stored(), Values{});
        // The log is shared by all rounds, so the total grows by one error with each damage.
        EXPECT_EQ(log.Count(Level::Error), number);
        EXPECT_TRUE(ReadFile(Beside(fmt::format(".damaged-{}", number))) == damaged);
    }
}

TEST_F(SqliteStoreTest, KeepsTheLogOfAnUnreadableFileWithIt) {
    SaveAndClose(SaveOfRound(1));
    {
        Desktop::SqliteDatabase database(file);
        // Closing the last connection normally copies the log into the database and deletes it.
        // Without that, the bad type stays in the "-wal" file alone, and the database without its
        // log would look sound.
        database.SetCheckpointOnClose(false);
        database.Run("UPDATE entries SET type = 'unknown'");
    }
    const std::string pages = ReadFile(file), wal = ReadFile(Beside("-wal"));
    ASSERT_FALSE(wal.empty());

    EXPECT_EQ(Stored(), Values{});
    EXPECT_TRUE(ReadFile(Beside(".damaged-1")) == pages);
    EXPECT_TRUE(ReadFile(Beside(".damaged-1-wal")) == wal);
}

TEST_F(SqliteStoreTest, LeavesASaveAloneThatItMerelyCannotOpen) {
    SaveAndClose(SaveOfRound(1));
    std::string error;
    {
        const FullDisk full(0);
        error = OpeningError();
    }
    EXPECT_THAT(error, testing::HasSubstr(file.string()));
    // The limit is gone by now, and the whole save must still be under its own name.
    EXPECT_EQ(Stored(), SaveOfRound(1));
}

TEST_F(SqliteStoreTest, MakesUpForAFailedFlushOrErasureWithTheNextFlush) {
    for (const bool erase : {false, true}) {
        SaveAndClose({{"old", true}});
        {
            SqliteStore store(file);
            bool saved = true;
            {
                // The flush has room for its first few pages.
                const FullDisk full(erase ? 0 : fs::file_size(Beside("-wal")) + 3000);
                if (erase) store.DeleteAll();
                saved = Save(store, SaveOfRound(1));
            }
            EXPECT_FALSE(saved);
            EXPECT_TRUE(log.Contains("Could not save"));
            // No value is set again here: the store itself must remember what the failed flush, or
            // the failed erasure, still owes.
            EXPECT_TRUE(store.Flush());
        }
        Values expected = SaveOfRound(1);
        // Without the erasure the older key stays, since a flush only adds and replaces.
        if (!erase) expected["old"] = true;
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(SqliteStoreTest, LogStaysBounded) {
    SqliteStore store(file);
    for (char letter = 'a'; letter <= 'z'; ++letter) ASSERT_TRUE(Save(store, {{"key", std::string(500'000, letter)}}));
    // The 26 saves write 13,000,000 bytes in all, so the log must be emptied or reused on the way.
    // It is measured while the store is open, as closing would remove it.
    EXPECT_LT(fs::file_size(Beside("-wal")), 6'000'000u);
}

TEST_F(SqliteStoreTest, AKillAtAnyMomentLeavesTheLastWholeSave) {
    int64_t round = 0;
    SaveAndClose(SaveOfRound(round));
    for (int attempt = 0; attempt < 100; ++attempt) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            // It opens and closes the store as it goes, so that kills also land in recoveries and checkpoints.
            [&]() noexcept {
                for (;;) {
                    SqliteStore store(file);
                    for (int flush = 0; flush < 5; ++flush) {
                        // A round is reported only after its flush succeeded, so every number in
                        // the pipe stands for a finished save. The child counts in its own copy of
                        // round.
                        if (!Save(store, SaveOfRound(++round)) || write(reports[1], &round, sizeof round) < 0) _exit(1);
                    }
                }
            }();
        }
        // The parent has to give up its writing end, or the reading below would never come to an
        // end after the child's death.
        close(reports[1]);
        const auto readReport = [&] { return read(reports[0], &round, sizeof round) > 0; };
        // Waiting for 0 to 6 reports and then for up to 3663 microseconds spreads the kills over
        // different stages of the child's work.
        for (int flush = 0; flush < attempt % 7; ++flush) readReport();
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 37));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readReport()) continue;
        close(reports[0]);
        // A child that ended by itself, through a failed save or an exception leaving the noexcept
        // function, fails here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The flush that was under way may have got through without being reported.
        const Values found = Stored();
        // If 12 was the last round reported, the file may hold 12 or 13 but nothing else. The
        // number found is also where the next child goes on counting.
        if (found != SaveOfRound(round)) ++round;
        ASSERT_EQ(found, SaveOfRound(round)) << "attempt " << attempt;
    }
    EXPECT_FALSE(fs::exists(Beside(".damaged-1")));
}

}  // namespace
