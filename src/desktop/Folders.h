#pragma once

#include <filesystem>

/// Where the game's files live. The player's folders follow the XDG rules and may not exist yet.
namespace Desktop::Folders {

std::filesystem::path Data();
std::filesystem::path Config();
std::filesystem::path State();
std::filesystem::path Cache();

/// What the game ships with: `resources` beside the running program.
std::filesystem::path Resources();

}  // namespace Desktop::Folders
