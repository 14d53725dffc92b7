#pragma once

#include <filesystem>
#include <memory>

#include "platform/Store.h"

namespace Desktop {

class FileLock;
class SqliteDatabase;

/// A store in one SQLite file, which it keeps to itself. A kill or a power cut leaves the last whole flush.
class SqliteStore : public Platform::Store {
public:
    /// A damaged file is kept under another name and the store begins empty.
    /// Throws Platform::StartupError if the file is in use or out of reach.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

protected:
    Failure Write(const Keys& keys) override;
    Failure Erase() override;

private:
    void Open(const std::filesystem::path& file);

    std::filesystem::path location;
    std::unique_ptr<FileLock> lock;
    std::unique_ptr<SqliteDatabase> database;
    /// An erasure that failed is made up for by the next write, so that old and new keys never mix.
    bool eraseDue = false;
};

}  // namespace Desktop
