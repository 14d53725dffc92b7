#pragma once

#include "game/table/CardScriptable.h"

namespace Game {

/// A card on the table. It is born face down.
class Card : public Component {
public:
    /// How far each card of a hand lies to the right of the one before.
    static constexpr float Spacing = 37;
    /// The time that turning a card takes from flat to edge-on, and again back.
    static constexpr float HalfTurn = 0.2f;

    const CardScriptable* cardScriptable = nullptr;
    int ValueOfCard = 0;
    int TypeOfCard = 0;
    std::string RankOfCard;

    void SetCard();
    void TurnCard();
    void TurnCardBack();

    /// Narrows the card to its edge, shows the face and widens it again.
    Routine FlipFaceUp();
    void TintTo(Color color, float seconds = 0.4f);
};

using Cards = std::vector<Ref<Card>>;

}  // namespace Game
