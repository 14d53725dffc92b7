#pragma once

#include <filesystem>

/// Where the game's files live. The player's folders follow the XDG rules and may not exist yet.
namespace Desktop::Folders {

std::filesystem::path Data();
std::filesystem::path Config();
std::filesystem::path State();
std::filesystem::path Cache();

/// What the game ships with: `resources` beside the running program, or `../share/blackjack` from it once
/// installed. Throws Platform::StartupError if neither holds the game's files.
std::filesystem::path Resources();

}  // namespace Desktop::Folders
