#pragma once

#include "game/table/Card.h"

namespace Game {

/// The discard tray.
class WastePack : public Component {
public:
    /// From the start of Collect until the cards are the tray's.
    static constexpr float CollectTime = 0.8f;

    Ref<Object> WasteCard;
    Ref<Object> DealerBank;
    /// Oldest first.
    Cards ListOfUsedCards;

    /// Turns a hand's cards face down and flies them in by way of `approach`.
    void Collect(const Cards& cards, const Object& approach, float volume);
    void AddToWastePack(Card& card);
    /// Sweeps the tray's cards away to the bank.
    void ClearWastePack();

private:
    Routine AnimCard(Ref<Card> card, Vec2 approach, float volume);
    Routine MoveToPos(Ref<Card> card);
};

}  // namespace Game
