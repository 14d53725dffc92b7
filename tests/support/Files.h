#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace Testing
