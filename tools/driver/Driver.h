#pragma once

#include <nlohmann/json_fwd.hpp>

#include "driver/Simulation.h"
#include "driver/StackedShoe.h"
#include "standins/ChosenFiles.h"

namespace Drive {

struct Options {
    /// Where the save is kept; in memory if empty.
    std::filesystem::path DataDir = {};
    uint64_t Seed = 1;
    Engine::Vec2 Size{1280, 720};
    /// "KEY=VALUE" for saved keys, applied before the first scene. "Table=N" starts as a returning player and
    /// enters table N from the lobby.
    std::vector<std::string> Sets = {};
    std::filesystem::path Resources = Desktop::Folders::Resources();
    /// Over the shipped settings and those of DataDir/settings.json.
    Platform::Settings Settings = {};
    /// The marketing panel over the game.
    bool Marketing = false;
    /// The service layer's demo in the game's place; it takes no saved keys.
    bool Demo = false;
};

/// The whole game with no window, played by commands. README.md lists them.
class Driver {
public:
    /// Throws Platform::StartupError where the game would refuse to start, or for a bad option.
    explicit Driver(const Options& options);

    /// Carries out one command, and answers {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json Execute(std::string_view line);
    nlohmann::json State() const;

    const std::unique_ptr<Platform::Store> Save, Preferences;
    StackedShoe Chance;
    /// What the marketing panel's picture chooser answers.
    Standins::ChosenFiles Pictures;
    Simulation Game;

private:
    void Set(std::string_view assignment);
    /// Waits for the lobby and presses the table's card.
    void EnterTable(int table);
    /// Fills `answer`, or throws the reason why it cannot.
    void Run(std::string_view command, std::string_view rest, nlohmann::json& answer);
};

}  // namespace Drive
