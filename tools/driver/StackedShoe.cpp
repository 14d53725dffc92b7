/*
 * Swaps the random pick from the shoe's temporary list for a card of the next queued value, and
 * leaves other choices random.
 */
#include "driver/StackedShoe.h"

#include "game/state/GameUtil.h"
#include "game/table/DealerShoe.h"

namespace Drive {

size_t StackedShoe::Choose(const void* elements, size_t count) {
    // Drawn even when a queued value overrides it.
    const size_t random = Random::Choose(elements, count);
    const Engine::Object* manager = NextValues.empty() ? nullptr : Game::GameUtil::GetSceneManager();
    Game::DealerShoe* shoe = manager ? manager->Get<Game::DealerShoe>() : nullptr;
    // The list is recognised by its address.
    if (!shoe || shoe->ListOfCardScriptablesTemporary.data() != elements) return random;

    const int wanted = NextValues.front();
    NextValues.pop_front();
    // From the random position on, so that suits and court cards vary.
    for (size_t step = 0; step < count; ++step) {
        // With 5 cards and random 3, the order is 3, 4, 0, 1, 2.
        const size_t index = (random + step) % count;
        if (shoe->ListOfCardScriptablesTemporary[index]->ValueOfCard == wanted) return index;
    }
    shoe->ListOfCardScriptablesTemporary[random] =
        *std::ranges::find(shoe->ListOfCardScriptables, wanted, &Game::CardScriptable::ValueOfCard);
    return random;
}

}  // namespace Drive
