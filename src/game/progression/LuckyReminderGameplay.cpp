/*
 * On each update, while the world clock is trusted, compares the saved bronze and silver reset
 * times with the present and changes the icon only when the outcome differs from the one held in
 * ActualType.
 */
#include "game/progression/LuckyReminderGameplay.h"

#include "engine/ui/Image.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"

namespace Game {

void LuckyReminderGameplay::LuckyReminder() {
    if (!WorldTime::Trusted()) return;
    const UtcTicks now = WorldTime::NowTicks();
    const SaveSystem& save = *SaveSystem::Instance;
    const bool bronzeFree = save.resetLuckyWheelTicks <= now, silverFree = save.resetLuckySilverTicks <= now;
    if (bronzeFree) {
        if (ActualType != 0) ChangeType(0);
    } else if (silverFree) {
        if (ActualType != 1) ChangeType(1);
    } else if (ActualType != 2) {
        ChangeType(2);
    }
}

// The icon drops out of sight, changes, and comes back; a later change starts its own drop.
void LuckyReminderGameplay::ChangeType(int type) {
    // Stored before the slide starts, so the next update doesn't begin the same change again, and
    // so the callback can tell when a later change has replaced its own.
    ActualType = type;
    if (!LuckyReminderTypeImg) return;
    Object& icon = LuckyReminderTypeImg->Owner();
    icon.MoveY(HiddenY, SlideSeconds).Then(this, [this, type] {
        if (type != ActualType) return;
        const auto index = static_cast<size_t>(type);
        if (index < ListOfLuckyReminderType.size()) LuckyReminderTypeImg->Sprite = ListOfLuckyReminderType[index];
        LuckyReminderTypeImg->Owner().MoveY(RestY, SlideSeconds);
    });
}

}  // namespace Game
