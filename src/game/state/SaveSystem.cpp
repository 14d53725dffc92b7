/*
 * Keeps the player's state in memory and in step with the platform's store. The surviving instance
 * loads once on creation, or begins a new game, and both paths end in Save. Save compares the
 * state with the copy last handed over, writes the keys if they differ and asks for a flush, while
 * OnUpdate watches the store and reports trouble to the player.
 */
#include "game/state/SaveSystem.h"

#include "game/shell/PopupController.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/Persistent.h"
#include "platform/Device.h"
#include "platform/Store.h"

namespace Game {

void SaveSystem::OnCreate() {
    // A later copy gets false and must not load, since loading also writes to the store.
    if (BecomeInstance(Instance, *this)) Load();
}

void SaveSystem::OnStart() {
    Services().device.KeepScreenAwake();
}

void SaveSystem::OnUpdate() {
    const Platform::Store& store = Services().save;
    const bool failing = store.IsFailing(), damaged = store.BeganAnew();
    if (failing == toldOfFailure && damaged == toldOfDamage) return;
    // The splash has no toasts; the scene after it tells.
    const Object* manager = GameUtil::GetSceneManager();
    PopupController* popups = manager ? manager->Get<PopupController>() : nullptr;
    // Leaving before the two flags are updated keeps the message pending until a scene has a
    // PopupController.
    if (!popups) return;
    if (failing && !toldOfFailure) popups->PopupNotEnoughtSpawn(Translate("Save.Failed"));
    if (damaged && !toldOfDamage) popups->PopupNotEnoughtSpawn(Translate("Save.Damaged"));
    // Copying the state, rather than just setting true, lets a new run of failures be told after a
    // recovery.
    toldOfFailure = failing;
    toldOfDamage = damaged;
}

void SaveSystem::Save() {
    Platform::Store& store = Services().save;
    // The comparison covers the SavedState part alone, so the fields for this run cause no write.
    // An empty `stored` differs from everything and forces a full write.
    if (const SavedState& now = *this; stored != now) {
        for (const Key& key : keys) std::visit([&](const auto* field) { store.Set(key.name, *field); }, key.field);
        stored = now;
    }
    // Even with nothing new, so that a flush that failed is tried again.
    App::Current().FlushLater(store);
}

void SaveSystem::Load() {
    const Platform::Store& store = Services().save;
    stored.reset();
    // This key marks an existing game; without it nothing else is read.
    if (!store.HasKey("ChipsInGame")) return BeginNewGame();

    for (const Key& key : keys) std::visit([&](auto* field) { *field = store.Get(key.name, *field); }, key.field);
    // Must run before the table's chips are paid out, so that a negative ChipsOnTable cannot
    // reduce the wallet.
    ResetImpossibleValues();
    if (!store.HasKey("Hints")) Hints = GameEconomy::HintsStartAmount;
    // A round that the last run left unfinished pays out now, in the same write that clears it.
    ChipsInGame += std::exchange(ChipsOnTable, 0);
    Save();
}

// Sets just the fields whose start differs from the defaults in SavedState; the rest keep what
// they hold.
void SaveSystem::BeginNewGame() {
    ChipsInGame = GameEconomy::ChipStartAmount;
    Hints = GameEconomy::HintsStartAmount;
    PlayerName = Format("Player{0}", 1000 + Chance().Below(8999));
    Vibration = Sound = Music = Notification = Ads = true;
    PiggyFreeOpenLeft = 2;
    RulesNumberOfDecks = GameEconomy::DefaultNumberOfDecks;
    RulesReshuffleAfter = GameEconomy::DefaultReshuffleAfter;
    Save();
}

// The game indexes lists with these, and sizes the shoe by them.
void SaveSystem::ResetImpossibleValues() {
    const auto keepBelow = [](int32_t& value, size_t count) {
        if (value < 0 || static_cast<size_t>(value) >= count) value = 0;
    };
    // The avatar list must be filled by now; against an empty list any choice would go back to 0
    // and be saved so.
    keepBelow(PlayerAvatar, ListOfAvatarImages.size());
    keepBelow(Language, GameEconomy::ListOfStringLanguage.size());
    keepBelow(AdWallIndex, GameEconomy::ListOfAdWallRewards.front().size());
    ChipsOnTable = std::max<int64_t>(ChipsOnTable, 0);
    for (int32_t* counter : {&LowMissionCounter, &MidMissionCounter, &HighMissionCounter, &TutorialMissionCounter}) {
        // Resets negative counters and INT32_MAX itself, which leaves room for one more increment.
        keepBelow(*counter, INT32_MAX);
    }

    if (std::ranges::count(GameEconomy::DeckCounts, RulesNumberOfDecks) == 0) {
        RulesNumberOfDecks = GameEconomy::DefaultNumberOfDecks;
    }
    if (RulesReshuffleAfter < 20 || RulesReshuffleAfter > 100) RulesReshuffleAfter = GameEconomy::DefaultReshuffleAfter;
}

void SaveSystem::Delete() {
    Services().save.DeleteAll();
    // Without this, a later Save with unchanged fields would find nothing new and leave the store
    // empty.
    stored.reset();
    Log::Info("Delete");
}

void SaveSystem::RandChipsInGame() {
    ChipsInGame += 100'000;
    Save();
}

void SaveSystem::RandVIP() {
    VipPoints += 50'000;
    Save();
}

void SaveSystem::FreeSpinGOldWheel() {
    ++GoldWheelFreeSpin;
    Save();
}

}  // namespace Game
