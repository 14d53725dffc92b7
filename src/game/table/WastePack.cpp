/*
 * Takes cards into the tray and out again. Collect starts one routine per card, which flips it and
 * ends in AddToWastePack. ClearWastePack later sends the listed cards to the bank, where they are
 * destroyed.
 */
#include "game/table/WastePack.h"

#include "game/shell/SoundManager.h"

namespace Game {
namespace {

constexpr size_t Capacity = 20;
constexpr Vec2 Fan{-1.9f, 2.1f};
constexpr float Lifted = 1.1f;

}  // namespace

void WastePack::Collect(const Cards& cards, const Object& approach, float volume) {
    for (const Ref<Card>& card : cards) Start(AnimCard(card, approach.WorldPosition(), volume));
}

Routine WastePack::AnimCard(Ref<Card> card, Vec2 approach, float volume) {
    // From here on the card is the tray's to look after, whatever becomes of its seat.
    Object& object = card->Owner();
    object.SetParent(*WasteCard);

    co_await object.ScaleTo(Lifted, Card::HalfTurn);
    co_await object.ScaleXTo(0.1f, Card::HalfTurn);
    SoundManager::Instance->CardMove(volume);
    // At a tenth of its width the card hardly shows its change of tint and side.
    card->TintTo(White);
    card->TurnCardBack();
    co_await object.ScaleXTo(Lifted, Card::HalfTurn);
    object.RotateTo(0, 0.3f);
    object.WorldMove(approach, 0.4f);
    co_await object.ScaleTo(1, Card::HalfTurn);
    AddToWastePack(*card);
}

void WastePack::AddToWastePack(Card& card) {
    card.Owner().SetParent(*WasteCard);
    // The size before adding sets the place: with three cards listed, the next goes to 3 * Fan =
    // (-5.7, 6.3).
    const Tween move = card.Owner().LocalMove(Fan * static_cast<float>(ListOfUsedCards.size()), 0.4f);
    if (ListOfUsedCards.size() < Capacity) {
        ListOfUsedCards.push_back(card);
    } else {
        // A full tray lists no more cards, so this one is destroyed once it lands.
        move.Then(&card, [&card] { card.Owner().Destroy(); });
    }
}

void WastePack::ClearWastePack() {
    // Emptying the list first lets cards that arrive during the sweep start a new fan at zero.
    for (const Ref<Card>& card : std::exchange(ListOfUsedCards, {})) Start(MoveToPos(card));
}

Routine WastePack::MoveToPos(Ref<Card> card) {
    co_await card->Owner().ScaleTo(Lifted, 0.2f);
    co_await card->Owner().WorldMove(DealerBank->WorldPosition() + Vec2{0, WorldUnit}, 0.4f);
    card->Owner().Destroy();
}

}  // namespace Game
