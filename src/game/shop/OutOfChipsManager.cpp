#include "game/shop/OutOfChipsManager.h"

namespace Game {

void OutOfChipsManager::SpawnOutOfChip() {}

}  // namespace Game
