#pragma once

#include "game/table/BotScriptable.h"
#include "game/table/CardScriptable.h"

namespace Game {

/// The table's designer data. It is read once at start-up and outlives every scene.
struct TableData {
    std::vector<CardScriptable> Deck;
    std::vector<BotScriptable> Bots;

    /// Reads deck.json, bots.json and, for NameGeneratorForBot, names.json.
    /// Throws Platform::StartupError for a file that is missing or that the table could not play by.
    static TableData Read(const std::filesystem::path& folder);
};

}  // namespace Game
