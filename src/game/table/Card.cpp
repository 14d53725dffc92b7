/*
 * Fills a card from its cardScriptable, which must be set before SetCard, and switches its picture
 * between back and face.
 */
#include "game/table/Card.h"

#include "engine/ui/Image.h"

namespace Game {

void Card::SetCard() {
    ValueOfCard = cardScriptable->ValueOfCard;
    TypeOfCard = cardScriptable->TypeOfCard;
    RankOfCard = cardScriptable->RankOfCard;
    TurnCardBack();
}

void Card::TurnCard() {
    Get<Image>()->Sprite = cardScriptable->CardImage;
}

void Card::TurnCardBack() {
    Get<Image>()->Sprite = cardScriptable->GetBackCardSprite();
}

Routine Card::FlipFaceUp() {
    co_await Owner().ScaleXTo(0.1f, HalfTurn);
    // The picture changes while the card is at its narrowest, so the swap goes unseen.
    TurnCard();
    co_await Owner().ScaleXTo(1, HalfTurn);
}

void Card::TintTo(Color color, float seconds) {
    Get<Image>()->TintTo(color, seconds);
}

}  // namespace Game
