/*
 * Shows one hand's value, frame and highlight, and clears them once its cards are given up.
 * Recount brings the dressing in; TakeCards starts ClearAway, which takes it out.
 */
#include "game/table/SeatHand.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/table/WastePack.h"

namespace Game {

void SeatHand::Recount(float centreX) {
    ValueOfCards = HandValue::Of(ListOfPlayerCards);
    CardCountText->Set(ValueOfCards.Label());

    const auto count = static_cast<float>(ListOfPlayerCards.size());
    // The holder goes left by `middle` and the dressing right by as much, so their offsets add up
    // to `centreX`. Three cards centred on -120 put the holder at -156 and the dressing at 36.
    const float middle = 18 * (count - 1), width = Card::Spacing * count + 95;
    Owner().LocalMoveX(centreX - middle, 0.2f);
    Dressing->Owner().LocalMoveX(middle, 0.2f);
    Dressing->Fade(1, 0.2f);
    HighLightFoCards->Fade(1, 0.2f);
    HighLightFoCards->Owner().Resize({width, 184}, 0.13f);
    CardCountBackground->Owner().Resize({width, 30}, 0.2f);
}

void SeatHand::Highlight(bool lit) {
    CardCountText->Style.font = lit ? HighlightedFont : NormalFont;
    CardCountText->TintTo(lit ? White : Color::Grey(180), 0.4f);
    CardCountBackground->Fade(lit ? 1 : 0, 0.4f);
    TintCards(lit ? White : Color::Grey(State.Bust ? 140 : 170));
}

void SeatHand::TintCards(Color color) {
    for (const Ref<Card>& card : ListOfPlayerCards) card->TintTo(color);
}

void SeatHand::ScaleCards(float scale) {
    for (const Ref<Card>& card : ListOfPlayerCards) card->Owner().ScaleTo(scale, 0.2f);
}

Cards SeatHand::TakeCards() {
    if (!ListOfPlayerCards.empty()) Start(ClearAway());
    // The list is left empty, so a second call returns no cards and starts no second fade.
    return std::exchange(ListOfPlayerCards, {});
}

Routine SeatHand::ClearAway() {
    HighLightFoCards->Tint.a = 0;
    co_await Seconds(WastePack::CollectTime);
    Label->Hide();
    co_await Dressing->Fade(0, 0.2f);
    // Put back to the middle after the fade, so that the jump is not seen.
    Owner().AnchoredPosition.x = Dressing->Owner().AnchoredPosition.x = 0;
    CardCountText->Tint = White;
}

}  // namespace Game
