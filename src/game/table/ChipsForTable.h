#pragma once

#include "game/Prelude.h"

namespace Game {

/// The content of the chip rack. It hides the chips that are too large for the table.
class ChipsForTable : public Component {
public:
    /// By denomination.
    std::vector<Ref<Object>> RackChips;
    float oneChipWidth = 124;

    void SetChipsInScrollrect();
    /// Before the table starts, which scrolls the rack.
    void OnCreate() override { SetChipsInScrollrect(); }
};

}  // namespace Game
