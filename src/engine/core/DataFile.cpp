/*
 * Turns a failure to open, parse or accept a data file into one StartupError that names the file.
 */
#include "engine/core/DataFile.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/StartupError.h"

namespace Engine {

void ReadDataFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read) {
    try {
        std::ifstream stream(file);
        Require(stream.is_open(), "the file is missing or cannot be read");
        // Malformed JSON makes parse throw, and a std::exception out of `read` is caught below as
        // well, so both gain the file's name.
        read(nlohmann::json::parse(stream));
    } catch (const std::exception& error) {
        throw Platform::StartupError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw Platform::StartupError(otherwise);
}

}  // namespace Engine
