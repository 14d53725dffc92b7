/*
 * Counts a hand card by card, lowering aces as needed, and ranks two counts.
 */
#include "game/table/HandValue.h"

namespace Game {

HandValue HandValue::Of(const Cards& cards) {
    HandValue value;
    for (const Ref<Card>& card : cards) value = value.With(card->ValueOfCard);
    return value;
}

HandValue HandValue::With(int valueOfCard) const {
    int total = Total + valueOfCard;
    // At most one ace still counts 11, so Soft stands for one. A soft 17 plus an ace makes 28 with
    // two high aces; one drops, leaving a soft 18.
    int highAces = Soft + (valueOfCard == CardScriptable::Ace);
    for (; total > Best && highAces > 0; --highAces) total -= 10;
    return {total, highAces > 0, CardCount + 1};
}

std::string HandValue::Label() const {
    return Soft && Total < Best ? Format("{0}/{1}", Total - 10, Total) : Format("{0}", Total);
}

Outcome Compare(HandValue hand, HandValue dealer) {
    // A blackjack outranks any other 21.
    const int mine = hand.Total + hand.IsBlackjack(),
              theirs = dealer.IsBust() ? 0 : dealer.Total + dealer.IsBlackjack();
    if (mine == theirs) return Outcome::Pushed;
    return mine > theirs ? Outcome::Won : Outcome::Lost;
}

}  // namespace Game
