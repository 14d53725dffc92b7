#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/Folders.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// Empty if there is no such file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A copy of the game's resources whose data files a test may spoil: the art and fonts are the real ones, and
/// data/ is a copy.
class SpoiltResources {
public:
    SpoiltResources() {
        namespace fs = std::filesystem;
        for (const char* kind : {"art", "fonts"})
            fs::create_symlink(Desktop::Folders::Resources() / kind, Path() / kind);
        fs::copy(Desktop::Folders::Resources() / "data/", Path() / "data", fs::copy_options::recursive);
    }

    const std::filesystem::path& Path() const { return folder.Path(); }

    /// Replaces the first `find` in data/`file` with `replacement`, and says whether there was one. Without
    /// `find` the file goes.
    bool Spoil(const std::string& file, const char* find = nullptr, std::string_view replacement = {}) {
        const std::filesystem::path path = Path() / "data" / file;
        std::string text = ReadFile(path);
        std::filesystem::remove(path);
        if (!find) return true;
        const size_t at = text.find(find);
        if (at != std::string::npos) text.replace(at, std::string_view(find).size(), replacement);
        WriteFile(path, text);
        return at != std::string::npos;
    }

private:
    TemporaryFolder folder;
};

}  // namespace Testing
