#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/Folders.h"

namespace Testing {

/// The command that runs the driver on a save folder of its own.
inline std::vector<std::string> DriverOn(const std::filesystem::path& folder, std::vector<std::string> options = {}) {
    options.insert(options.begin(),
                   {Desktop::Folders::Resources().parent_path() / "blackjack-drive", "--data-dir", folder.string()});
    return options;
}

/// The driver's answers on whole lines; a kill may have cut the last one short.
inline std::vector<nlohmann::json> Answers(const std::string& output) {
    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) answers.push_back(nlohmann::json::parse(line));
    return answers;
}

}  // namespace Testing
