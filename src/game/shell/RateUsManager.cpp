/*
 * Weighs counters in the save against trusted time to decide on a rating prompt, and keeps a
 * reference to the open prompt so that ShowPopup does not put a second one over it.
 */
#include "game/shell/RateUsManager.h"

#include "game/shell/RateUsPopup.h"
#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"

namespace Game {

void RateUsManager::OnFixedUpdate() {
    if (std::exchange(testOpen, false)) SpawnRateUs();
}

void RateUsManager::ShowPopup() {
    SaveSystem& save = *SaveSystem::Instance;
    // Read afresh each time: a player who rated at this table is not asked again before leaving it.
    if (save.RateUs) return;
    if (!WorldTime::Trusted()) return;
    if (NewRateUs) return;

    const int32_t shown = save.RateUsShowCounter, blackjacks = save.BlackJackCountRateUs;
    const bool byCount =
        shown == 0 ? blackjacks >= GameEconomy::RateUsOpen[0] : shown > 0 && blackjacks >= GameEconomy::RateUsOpen[1];
    const int64_t now = WorldTime::NowTicks();
    // Due from the very tick of the reset time: a reset at 500 read at 500 gives 0, which passes.
    const bool byTime = shown != 0 && save.resetRateUsTicks - now <= 0;
    if (!byCount && !byTime) return;

    SpawnRateUs();
    WorldTime::Instance->GetRateUsResetDate();
    // Blackjacks towards the next prompt are counted from zero again, against the second
    // threshold.
    save.BlackJackCountRateUs = 0;
    ++save.RateUsShowCounter;
    save.Save();
}

void RateUsManager::SpawnRateUs() {
    if (!RateUsPrefab || !WhereToSpawn) return;
    Object& popup = WhereToSpawn->Instantiate(RateUsPrefab);
    NewRateUs = *popup.Get<RateUsPopup>();
    NewRateUs->RateUsShow();
}

}  // namespace Game
