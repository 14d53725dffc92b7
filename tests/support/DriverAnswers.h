#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/Folders.h"
#include "support/Process.h"

namespace Testing {

/// The command that runs the driver on a save folder of its own.
inline std::vector<std::string> DriverOn(const std::filesystem::path& folder, std::vector<std::string> options = {}) {
    options.insert(options.begin(),
                   {Desktop::Folders::Resources().parent_path() / "blackjack-drive", "--data-dir", folder.string()});
    return options;
}

/// Leaves in the folder a returning player's save with 20 000 chips, made by the game itself: a visit to the first
/// table and back to the lobby.
inline testing::AssertionResult MakeReturningPlayersSave(const std::filesystem::path& folder) {
    Process made(DriverOn(folder, {"--set", "ChipsInGame=20000", "--set", "RateUs=1", "--set", "Table=0"}),
                 "wait 1\ntap Pause\nwait 1\ntap Leave\nwait 3\n");
    if (made.Wait() == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << made.Errors();
}

/// The driver's answers on whole lines; a kill may have cut the last one short.
inline std::vector<nlohmann::json> Answers(const std::string& output) {
    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) answers.push_back(nlohmann::json::parse(line));
    return answers;
}

}  // namespace Testing
