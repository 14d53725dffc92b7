/*
 * Runs SQL text with typed parameters and hands back whole rows as values, so no SQLite statement
 * outlives a call. Each result code goes through Check, which turns bad contents into Damage and
 * other failures into a plain runtime_error. The connection is opened once in the constructor and
 * closed with the object.
 */
#include "desktop/SqliteDatabase.h"

#include <sqlite3.h>

namespace Desktop {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SqliteDatabase::Cell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&cell)) {
        // SQLITE_STATIC makes SQLite read the caller's bytes in place, which holds because Run
        // finalizes the statement before its parameters can go.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqliteDatabase::Cell CellAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_TEXT: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The byte count is asked for after the text, as SQLite requires, and it keeps any
            // zero bytes inside the text.
            return std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        default: return {};
    }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, because SQLite can hand out a connection even when opening fails,
    // and Check reads its message from there.
    connection.reset(opened);
    Check(result);
    // SQLite settles for reading without a word.
    if (sqlite3_db_readonly(opened, "main")) throw std::runtime_error("the file is read-only");
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(const std::string& sql, const Row& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite counts parameters from 1, hence the increment before use.
    for (int index = 0; const Cell& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(CellAt(statement, column));
        }
    }
    // The loop ends on SQLITE_DONE or on an error; only here are the two told apart.
    Check(result);
    return rows;
}

void SqliteDatabase::RollBack() {
    // The result is dropped: with no transaction open the statement merely fails.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::SetCheckpointOnClose(bool on) {
    // The option switches the checkpoint off, so the flag is passed inverted.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{!on}, nullptr);
}

void SqliteDatabase::Check(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_DONE: return;
        case SQLITE_ERROR:  // Our statements are fixed, so it is the file that does not fit them.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw Damage(sqlite3_errmsg(connection.get()));
        default: throw std::runtime_error(sqlite3_errmsg(connection.get()));
    }
}

}  // namespace Desktop
