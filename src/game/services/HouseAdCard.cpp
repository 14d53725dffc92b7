/*
 * Writes the countdown in whole seconds, touching the text only when the number to show changes.
 */
#include "game/services/HouseAdCard.h"

#include "engine/text/Text.h"

namespace Game {

void HouseAdCard::Show(bool rewarded, float secondsLeft) {
    // Rounded up, so 4.2 seconds read as 5 and the closing text appears only once the time has run
    // out.
    const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    if (std::exchange(shown, seconds) == seconds) return;
    if (seconds > 0) {
        Countdown->Set(Format(Translate(rewarded ? "Ad.House.RewardIn" : "Ad.House.EndsIn"), seconds));
    } else {
        Countdown->SetTerm(rewarded ? "Ad.House.RewardEarned" : "Ad.House.ThanksForWatching");
    }
}

}  // namespace Game
