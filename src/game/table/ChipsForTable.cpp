#include "game/table/ChipsForTable.h"

#include "game/state/SaveSystem.h"

namespace Game {

void ChipsForTable::SetChipsInScrollrect() {
    constexpr std::array<size_t, 6> shownAtTable{9, 12, 15, 18, 19, 21};
    const int table = SaveSystem::Instance->Table;
    if (table < 0 || table >= std::ssize(shownAtTable)) return;

    const size_t shown = shownAtTable[table];
    for (size_t i = shown; i < RackChips.size(); ++i) RackChips[i]->SetActive(false);
    // The slot after the last chip is the all-in chip's.
    Owner().Sized(oneChipWidth * static_cast<float>(shown + 1), 150);
}

}  // namespace Game
