#pragma once

#include "game/Prelude.h"

namespace Game {

class RateUsPopup;

/// At the start of every round, decides whether to ask for a rating: after the first blackjack, then after every
/// fifth or an hour after the last prompt, and never again once the player has rated.
class RateUsManager : public Component {
public:
    Template RateUsPrefab;
    Ref<Object> WhereToSpawn;
    /// Shows the prompt at the next physics step, whatever the counts.
    bool testOpen = false;
    Ref<RateUsPopup> NewRateUs;

    /// The decision; it needs trusted time.
    void ShowPopup();
    /// Opens the prompt, counting nothing.
    void SpawnRateUs();

    void OnFixedUpdate() override;
};

}  // namespace Game
