#pragma once

#include "game/Prelude.h"

namespace Game {

/// One table in the lobby: its stakes, a glow while the player can afford it, and the way in.
class TableCard : public Component {
public:
    /// The card's rich text for a table without a maximum.
    static constexpr const char* UnlimitedBets = "<sprite=\"unlimited_bets\" name=\"1\">";

    int IndexOfTable = 0;
    Ref<Text> MinMaxBetText;
    /// The lobby's manager object.
    Ref<Object> Manager;
    Ref<Object> Glow;
    Ref<Image> LocketTableSilulete;
    /// Enlarged under the finger.
    bool highlighted = false;

    void HighLight();
    void DeHighLight();
    /// Lights the glow if the balance reaches the table's minimum bet, once the lock has faded.
    void IsTableLocked();

    void OnStart() override;

private:
    void SwitchToTable(int index);
    Routine SwitchSceneToTable(int index);
    void Enlarge(bool on);

    /// The card whose table is being entered. Until the scene changes, every card ignores presses.
    static inline Ref<TableCard> entering;
};

}  // namespace Game
