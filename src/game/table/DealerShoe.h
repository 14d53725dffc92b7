#pragma once

#include "game/table/Card.h"
#include "game/table/HouseRules.h"

namespace Game {

/// Several decks, drawn from at random, and filled anew when they run down to the reshuffle point.
class DealerShoe : public Component {
public:
    /// From the draw until the card is in its hand and counted.
    static constexpr float FlightTime = 0.7f;

    std::vector<const CardScriptable*> ListOfCardScriptables;
    /// The cards left.
    std::vector<const CardScriptable*> ListOfCardScriptablesTemporary;
    Template CardPrefab;
    Ref<Object> WhereIsCardsSpawned;
    Ref<Object> CardCountingFillBar, CardCountingReshufleFillBar;
    Ref<Text> CardCountText;

    /// Set by the marketing tool; no deal depends on them.
    bool WinRate100IsActive = false, SplitForced = false;
    int ValueOfForcedSplit = 0;

    /// The house rules as they stood at the last refill.
    int NumberOfDecks = 0, ReshuffleAfter = 0;
    float CardsLessthanReshuffle = 0;

    /// Fills the shoe under the round's house rules.
    void NewPackOfCards();
    bool NeedsReshuffle() const;
    bool FilledUnder(const HouseRules& rules) const {
        return NumberOfDecks == rules.NumberOfDecks && ReshuffleAfter == rules.ReshuffleAfter;
    }
    /// Sends a card to the dealer, or to the acting hand of the seat `ToWhoCardGoes`.
    /// `CallbackStand` runs once a seat has counted it.
    void GiveCard(Object& ToWhoCardGoes, bool ItsDealer, std::function<void()> CallbackStand = {});

    void OnStart() override { NewPackOfCards(); }

private:
    const CardScriptable& Draw(bool forDealer);
    std::optional<size_t> TutorialCard(bool forDealer);
    Routine MoveToPosAndScale(Ref<Card> card, Vec2 place, bool faceDown, std::function<void()> arrived);
    void SetCardCountFillBar(int decks);
};

}  // namespace Game
