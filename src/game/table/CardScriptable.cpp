/*
 * Picks the card back by the table number in the save, in the array's order; outside 0 to 5 the
 * sprite is empty.
 */
#include "game/table/CardScriptable.h"

#include "game/state/SaveSystem.h"

namespace Game {

Sprite CardBacks::GetBackCardSprite() const {
    const std::array backs{BackCardImgLondonBlue, BackCardImgMonteCarloRed,   BackCardImgLasVegasLightBlue,
                           BackCardImgRenoOrange, BackCardImgSingapurePurple, BackCardImgMacauGreen};
    const int table = SaveSystem::Instance->Table;
    return table >= 0 && table < std::ssize(backs) ? backs[table] : Sprite();
}

}  // namespace Game
