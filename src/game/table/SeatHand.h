#pragma once

#include "engine/text/Font.h"
#include "game/table/Chip.h"
#include "game/table/HandValue.h"
#include "game/table/ResultLabel.h"

namespace Game {

/// One of a seat's two hands, on the holder of its cards: what it holds, how it stands and how it looks.
/// The rules that change it are the seat's.
class SeatHand : public Component {
public:
    /// How the hand stands in this round.
    struct Play {
        bool Stand = false;
        /// Over 21, or surrendered.
        bool Bust = false;
        /// At 21, with any number of cards.
        bool MaybeBlackjack = false;
        bool DoubleDown = false;

        Outcome Result = Outcome::Undecided;
        /// The result has been carried out: winnings brought or stake taken, and everything counted.
        bool Settled = false;
    };

    /// The value's label and the frame behind the cards, which come and go together.
    Ref<CanvasGroup> Dressing;
    Ref<Text> CardCountText;
    Ref<Image> CardCountBackground;
    Ref<Image> HighLightFoCards;
    Ref<ResultLabel> Label;
    Ref<ParticleSystem> Sparks;
    Font NormalFont, HighlightedFont;
    /// Where its stake and its winnings are stacked, in the seat's chip holder.
    Vec2 StakeFoot, WinningsFoot;

    Cards ListOfPlayerCards;
    /// Its stake and, after a win, its winnings.
    Chips ListOfCurrentlyBetChip;
    HandValue ValueOfCards;
    Play State;

    /// It may still take a card.
    bool IsOpen() const { return !State.Stand && !State.Bust && !State.MaybeBlackjack && !State.DoubleDown; }

    /// Counts the cards, shows the value and centres the hand on `centreX` in its seat.
    void Recount(float centreX);
    void Highlight(bool lit);
    void TintCards(Color color);
    void ScaleCards(float scale);
    /// Gives up its cards, and fades what went with them once they have gone.
    Cards TakeCards();

private:
    Routine ClearAway();
};

}  // namespace Game
