#include "game/table/NameGeneratorForBot.h"

#include "game/Prelude.h"

namespace Game {
namespace {

/// Short names are decorated more often, and long ones never.
bool GetsTag(const std::string& name) {
    return Chance().Below(100) < (name.size() < 10 ? 50 : 30) && name.size() <= 13;
}

}  // namespace

std::string NameGeneratorForBot::GetName() {
    std::string name = Chance().OneOf(ListOfGameNames);
    if (GetsTag(name)) name += Chance().OneOf(suffix);
    if (GetsTag(name)) name.insert(0, Chance().OneOf(prefix));
    return name;
}

}  // namespace Game
