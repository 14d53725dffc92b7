#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Desktop {

/// Holds a file against every other FileLock. The system lets go of it however the process ends.
class FileLock {
public:
    /// Throws std::system_error, with `operation_would_block` if another holds the file.
    explicit FileLock(const std::filesystem::path& file)
        : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
        const int reason = errno;
        if (descriptor >= 0) close(descriptor);
        throw std::system_error(reason, std::generic_category());
    }
    ~FileLock() { close(descriptor); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor;
};

}  // namespace Desktop
