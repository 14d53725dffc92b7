#pragma once

#include <string>
#include <vector>

namespace Game {

/// Makes up gamers' nicknames. The lists are filled from names.json at start-up.
struct NameGeneratorForBot {
    static inline std::vector<std::string> ListOfGameNames, suffix, prefix;

    static std::string GetName();
};

}  // namespace Game
