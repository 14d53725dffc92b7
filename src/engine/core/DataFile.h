#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

/// Parses a JSON file and hands it to `read`. If the file is missing or malformed, or `read` finds fault
/// with it, start-up stops with the file's name and the reason.
void ReadDataFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);

/// For `read`: refuses the file unless `condition` holds.
void Require(bool condition, const std::string& otherwise);

}  // namespace Engine
