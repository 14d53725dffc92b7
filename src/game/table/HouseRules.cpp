/*
 * Copies the six house rules out of the save by value, so that a caller's set stays as it was when
 * the save changes later.
 */
#include "game/table/HouseRules.h"

#include "game/state/SaveSystem.h"

namespace Game {

HouseRules HouseRules::Saved() {
    const SaveSystem& save = *SaveSystem::Instance;
    return {.SixToFive = save.RulesPayout,
            .DealerStandsOnSoft17 = save.RulesDealer,
            .Surrender = save.RulesSurrender,
            .DoubleAfterSplit = save.RulesDoubleAfterSplit,
            .NumberOfDecks = save.RulesNumberOfDecks,
            .ReshuffleAfter = save.RulesReshuffleAfter};
}

}  // namespace Game
