#pragma once

#include "game/table/HouseRules.h"

#include "game/table/BasicStrategyScriptable.h"
#include "game/table/Card.h"
#include "game/table/HandValue.h"

namespace Game {

/// What the strategy tables advise for a hand against the dealer's up card. The chart shows the same tables.
class Hint {
public:
    enum class HintResult {
        Hit,
        Split,
        Stand,
        DoubleDownHit,
        DoubleDownStand,
        SurrederHit,
        SurrederSplit,
        SurrederStand
    };
    using cell = BasicStrategyScriptable::cell;
    using Hands = BasicStrategyScriptable::Hands;
    /// Card values, 2 to 11.
    using Values = std::vector<int>;

    /// `splitSeat`: the seat has split, and may not split again, so that a pair is looked up by its total.
    /// Under the rules that the round plays, which are those of the save unless a round has taken others up.
    static HintResult GeveMeHint(const Cards& playerCards, const Card& dealerFirstC, bool splitSeat = false,
                                 const HouseRules& rules = HouseRules::Saved());
    static cell CellFor(const Values& hand, int upCard, bool splitSeat, const HouseRules& rules = HouseRules::Saved());
    /// The cell for a hand of that kind and total against the up card (2 to 11): what the chart shows there.
    static cell CellAt(Hands hands, int total, int upCard, const HouseRules& rules = HouseRules::Saved());

    static Values ValuesOf(const Cards& cards);
    /// What the hand counts, the same way as a seat's.
    static HandValue GetPlayerCardCount(const Values& hand);
    /// An ace of the hand still counts 11. A hand whose aces all count 1 is hard: an ace, a 6 and a 10 is 17 hard.
    static bool HaveAtLeastOneAinDeck(const Values& hand);
    /// Two cards of one value, any two ten-value cards included.
    static bool HavePair(const Values& hand);
    /// A pair while it may be split; otherwise soft while an ace counts 11, and else hard.
    static Hands CategoryOf(const Values& hand, bool splitSeat);
    /// The total that the hand's row answers.
    static int RowTotalOf(const Values& hand, Hands hands);

    /// The table of that kind for the house rules in force: the number of decks and the dealer's soft 17.
    static const BasicStrategyScriptable& GetBasicStrategyTabAccordingRules(int category, const HouseRules& rules);
    /// The row of exactly that total, else the first row for a higher total or the last for a lower one.
    static const BasicStrategyScriptable::Row* RowFor(const BasicStrategyScriptable& table, int total);
    static HintResult HintResultFromTableCell(cell value);
};

}  // namespace Game
