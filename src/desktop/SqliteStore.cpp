#include "desktop/SqliteStore.h"

#include <utility>

#include "desktop/FileLock.h"
#include "desktop/SqliteDatabase.h"
#include "platform/Log.h"
#include "platform/StartupError.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;
using Damage = SqliteDatabase::Damage;
using Row = SqliteDatabase::Row;
using Value = Platform::Store::Value;

/// Saves are recognised by this very text.
const std::string Schema = "CREATE TABLE entries (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID";

// A checkpoint costs its flush three more syncs. With small pages, over a thousand flushes fit into a log of 4 MB,
// so that as a rule the only checkpoint is the one on closing.
constexpr int PageBytes = 1024;
constexpr int PagesPerCheckpoint = 4000;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

Row RowOf(const std::string& key, const Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return {key, "int64", *number};
    if (const auto* number = std::get_if<int32_t>(&value)) return {key, "int32", int64_t{*number}};
    if (const auto* flag = std::get_if<bool>(&value)) return {key, "bool", int64_t{*flag}};
    return {key, "text", std::get<std::string>(value)};
}

std::pair<std::string, Value> EntryOf(const Row& row) {
    const auto* key = std::get_if<std::string>(&row[0]);
    const auto* type = std::get_if<std::string>(&row[1]);
    const auto* number = std::get_if<int64_t>(&row[2]);
    const auto* text = std::get_if<std::string>(&row[2]);
    if (!key || !type) throw Damage("an entry has no name or no type");
    if (*type == "int64" && number) return {*key, *number};
    if (*type == "int32" && number && std::in_range<int32_t>(*number)) return {*key, static_cast<int32_t>(*number)};
    if (*type == "bool" && number && (*number == 0 || *number == 1)) return {*key, *number == 1};
    if (*type == "text" && text) return {*key, *text};
    throw Damage(fmt::format("the value of {} does not fit its type", *key));
}

/// SQLite takes an emptied file for a new one, and fills a torn last page with zeros.
bool IsCutShort(const fs::path& file) {
    if (!fs::is_regular_file(file)) return false;
    const uintmax_t size = fs::file_size(file);
    // A log still holds any page that an interrupted checkpoint tore.
    return size < PageBytes || (size % PageBytes != 0 && !fs::exists(WithSuffix(file, "-wal")));
}

/// Moves a store to a name that is still free, and returns that name.
fs::path SetAside(const fs::path& file) {
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = WithSuffix(file, fmt::format(".damaged-{}", number));
    }
    // The log goes first: SQLite deletes one that it finds alone.
    if (const fs::path log = WithSuffix(file, "-wal"); fs::exists(log)) fs::rename(log, WithSuffix(kept, "-wal"));
    fs::rename(file, kept);
    fs::remove(WithSuffix(file, "-shm"));
    return kept;
}

std::unique_ptr<FileLock> Lock(const fs::path& file) try {
    return std::make_unique<FileLock>(WithSuffix(file, ".lock"));
} catch (const std::system_error& error) {
    if (error.code() != std::errc::operation_would_block) throw;
    throw std::runtime_error("the game is already running on this save");
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& file) try : location(file) {
    fs::create_directories(fs::absolute(file).parent_path());
    lock = Lock(file);
    try {
        Open(file);
    } catch (const Damage& damage) {
        database.reset();
        values.clear();
        beganAnew = true;
        const fs::path kept = SetAside(file);
        Platform::Log::Error("{} is unreadable ({}). It is kept as {}, and a new one begins.", file.string(),
                             damage.what(), kept.filename().string());
        Open(file);
    }
} catch (const std::runtime_error& error) {
    throw Platform::StartupError(fmt::format("Cannot open {}: {}", file.string(), error.what()));
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Open(const fs::path& file) {
    const bool cutShort = IsCutShort(file);
    database = std::make_unique<SqliteDatabase>(file);
    if (cutShort) throw Damage("it is cut short");

    // Whoever is merely looking at the file will be done in a moment.
    database->Run("PRAGMA busy_timeout = 2000");
    // Nothing is written until all of it has been read and found sound.
    database->SetCheckpointOnClose(false);
    if (database->Run("PRAGMA integrity_check(1)") != std::vector<Row>{Row{"ok"}}) throw Damage("it is corrupt");
    const std::vector<Row> tables = database->Run("SELECT sql FROM sqlite_schema");
    if (!tables.empty()) {
        if (tables != std::vector<Row>{Row{Schema}}) throw Damage("it holds something else");
        for (const Row& row : database->Run("SELECT key, type, value FROM entries")) values.insert(EntryOf(row));
    }

    database->Run(fmt::format("PRAGMA page_size = {}", PageBytes));
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = FULL");
    database->Run(fmt::format("PRAGMA wal_autocheckpoint = {}", PagesPerCheckpoint));
    if (tables.empty()) database->Run(Schema);
    // The first write to a log syncs its header and its folder too: better now than in a frame.
    database->Run("PRAGMA user_version = 1");
    database->Run("PRAGMA busy_timeout = 0");
    database->SetCheckpointOnClose(true);
}

SqliteStore::Failure SqliteStore::Write(const Keys& keys) try {
    database->Run("BEGIN IMMEDIATE");
    if (eraseDue) database->Run("DELETE FROM entries");
    for (const std::string& key : keys) database->Run("REPLACE INTO entries VALUES (?, ?, ?)", RowOf(key, values[key]));
    database->Run("COMMIT");
    eraseDue = false;
    return {};
} catch (const std::runtime_error& error) {
    database->RollBack();
    return fmt::format("{} ({}); it keeps the last save that worked", error.what(), location.string());
}

SqliteStore::Failure SqliteStore::Erase() {
    eraseDue = true;
    return Write({});
}

}  // namespace Desktop
