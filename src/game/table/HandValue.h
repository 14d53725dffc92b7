#pragma once

#include "game/table/Card.h"

namespace Game {

/// What a hand counts, for a seat and for the dealer alike.
struct HandValue {
    static constexpr int Best = 21;

    /// Aces count 11, and drop to 1 one at a time while the hand is over 21.
    int Total = 0;
    /// An ace still counts 11.
    bool Soft = false;
    int CardCount = 0;

    static HandValue Of(const Cards& cards);
    HandValue With(int valueOfCard) const;

    bool IsBust() const { return Total > Best; }
    bool IsBlackjack() const { return Total == Best && CardCount == 2; }
    /// "17", or "7/17" for a soft hand below 21.
    std::string Label() const;
};

enum class Outcome { Undecided, Won, Pushed, Lost, Surrendered };

/// How a hand that is not bust fares against the dealer's.
Outcome Compare(HandValue hand, HandValue dealer);

}  // namespace Game
