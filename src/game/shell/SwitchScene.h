#pragma once

#include "game/state/SaveSystem.h"

namespace Game {

/// Remembers the table that the player chose; the scene that opens it reads SaveSystem::Table.
class SwitchScene : public Component {
public:
    void SwitchToTable(int Table) { SaveSystem::Instance->Table = Table; }
};

}  // namespace Game
