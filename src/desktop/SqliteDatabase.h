#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Desktop {

/// A writable connection to a SQLite file. It throws Damage for bad contents and std::runtime_error for all else.
class SqliteDatabase {
public:
    struct Damage : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Null stands for any type that is neither an integer nor a text.
    using Cell = std::variant<std::monostate, int64_t, std::string>;
    using Row = std::vector<Cell>;

    explicit SqliteDatabase(const std::filesystem::path& file);

    /// Runs one statement and returns its rows.
    std::vector<Row> Run(const std::string& sql, const Row& parameters = {});
    /// Ends the open transaction, if there is one. Never throws.
    void RollBack();
    /// Whether closing folds the write-ahead log into the file and deletes it.
    void SetCheckpointOnClose(bool on);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Desktop
