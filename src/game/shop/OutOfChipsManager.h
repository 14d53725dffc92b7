#pragma once

#include "game/Prelude.h"
#include "game/shop/OutOfChipPopup.h"

namespace Game {

/// The offer for a player who has run out of chips while the golden pack cools down: free chips for an
/// advertisement, and two paid offers chosen by chance and by whether the player has ever paid.
class OutOfChipsManager : public Component {
public:
    Template OutOfChipPrefab;
    Ref<Object> ParentObjectMenu, ParentObjectGameplay;
    /// Spawns a popup at the next physics step.
    bool testOpen = false;

    /// From a roll of 0 to 99: the larger share goes to the first variant for a player who never paid, and to the
    /// second for a payer; the gold wheel comes 33 times in 100 for both.
    static OutOfChipPopup::TypeOfOutOfChip TypeForRoll(int roll, bool payer);

    /// Opens one popup, whenever it is asked.
    void SpawnOutOfChip();
    OutOfChipPopup::TypeOfOutOfChip GetTypeOfPopup() const;

    void OnFixedUpdate() override;
};

}  // namespace Game
