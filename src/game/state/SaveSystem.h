#pragma once

#include "game/Prelude.h"
#include "game/state/SavedState.h"
#include "game/table/BasicStrategyScriptable.h"

namespace Game {

/// The player's state. Change its fields, then call Save.
class SaveSystem : public Component, public SavedState {
public:
    static inline Ref<SaveSystem> Instance;

    // For this run only.

    /// The table that the player chose.
    int Table = 0;
    /// The tutorial is running.
    bool FirstGame = false;
    bool TutorialWalletCollected = false;
    /// An interstitial ran before the last scene change, and its bonus is still to be shown.
    bool InterstitialPlayed = false;
    bool PopupAtStartShowed = false;
    bool OutOfChipsPopupIgnored = false;
    /// The first entry is the number of properties owned.
    std::array<int32_t, 15> ListOfProperties{};
    /// Given before it is created; PlayerAvatar indexes it.
    std::vector<Sprite> ListOfAvatarImages;
    /// The strategy tables, in the order that Hint looks them up in.
    std::vector<BasicStrategyScriptable> ListOfBasicStrategyTabs;

    /// Hands the changes to the store, which makes all of a frame's saves durable together when the frame ends.
    /// Cheap when nothing has changed.
    void Save();
    /// Reads the store, or begins a new game if it holds none.
    void Load();

    // For debugging.

    /// Empties the store; the fields keep their values.
    void Delete();
    void RandChipsInGame();
    void RandVIP();
    void FreeSpinGOldWheel();

    void OnCreate() override;
    void OnStart() override;
    /// Tells the player, once for each run of failures, that what happens now may not be kept; and once that an
    /// unreadable save was put aside.
    void OnUpdate() override;

private:
    void BeginNewGame();
    void ResetImpossibleValues();

    const std::vector<Key> keys = Keys();
    /// What the store was last given.
    std::optional<SavedState> stored;
    bool toldOfFailure = false, toldOfDamage = false;
};

}  // namespace Game
