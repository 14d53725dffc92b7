#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace Testing {

/// The exact odds of every play of a hand at this table, worked out from the rules alone, so that the strategy
/// tables can be checked against them:
/// - the dealer draws to 16 (and to soft 17 when it hits it) and does not peek: its blackjack, found when the hole
///   card turns, takes every stake still on the table, doubled and split ones included, and pushes a two-card 21;
/// - a hand may double at any point of its turn, a split hand only under double after split; a pair splits once,
///   each split hand starts with its one card and draws by hitting, and a two-card 21 of a split hand is paid as a
///   blackjack and beats the dealer's 21 of three or more cards; 21 ends a hand;
/// - surrender, when offered, gives up half the stake before the hand's first play, the dealer's cards unseen.
///
/// The shoe is fresh: so many decks less the dealer's up card and the hand's first two cards (after a split, both
/// cards of the pair and the split hand's second card). The dealer draws from that shoe; the hand's own draws
/// come from it less the cards the hand has drawn before. After a split, a split hand's odds are those of a hand
/// that holds one card of the pair while the other lies elsewhere; the cards the other hand draws are not taken
/// out, and the split's worth is twice that of one hand. Beside a simulation of the whole shoe, a play's worth is
/// off by up to 0.015 of a stake at one deck (a double against an ace) and 0.002 at eight, and choosing by these
/// odds where every drawn card leaves the dealer's shoe too would gain under 0.01 at one and two decks.
class StrategyOdds {
public:
    enum class Play { Hit, Stand, Double, Split, Surrender };
    /// The card values of the game: 2 to 10 (faces 10), the ace 11.
    static constexpr int Ace = 11;

    struct Rules {
        int decks = 8;
        bool dealerStandsOnSoft17 = false;
        bool surrender = false;
        bool doubleAfterSplit = false;
        double blackjackPays = 1.5;
    };

    explicit StrategyOdds(Rules rules);

    /// What each play open to the first two cards of a hand is worth against the up card, in stakes.
    std::map<Play, double> OpeningPlays(int first, int second, int upCard);
    /// The same for a split hand, which holds `pairCard` and then `drawn`; it may not split or surrender.
    std::map<Play, double> SplitHandPlays(int pairCard, int drawn, int upCard);
    /// The same for a split hand that holds only its card of the pair.
    std::map<Play, double> LoneSplitCardPlays(int pairCard, int upCard);

private:
    /// Card counts by rank: 0 the ace, 1 to 8 the twos to nines, 9 every ten-value card.
    using Counts = std::array<int, 10>;
    /// Chances that the dealer ends on 17 to 21, a blackjack, or bust.
    struct Dealer {
        std::array<double, 5> stands{};
        double blackjack = 0, bust = 0;
    };
    struct Hand {
        Counts cards{};
        int hardTotal = 0, size = 0;
        bool hasAce = false;

        int Total() const { return hasAce && hardTotal + 10 <= 21 ? hardTotal + 10 : hardTotal; }
        Hand With(int rank) const;
    };
    /// One hand's turn: the cards out of the shoe besides its own, and what it may do.
    struct Turn {
        int up = 0;
        const Dealer* dealer = nullptr;
        /// The rank of the pair's other card after a split, else -1.
        int elsewhere = -1;
        bool mayDouble = true;
    };

    static int RankOf(int valueOfCard);
    static uint64_t KeyOf(const Counts& counts);
    Counts ShoeFor(const Turn& turn, const Hand& hand) const;
    /// The dealer's chances once those cards are out of the shoe, the up card besides.
    const Dealer& DealerFor(int up, const Counts& out);
    /// A turn for a decision on that hand, which forgets what earlier decisions worked out.
    Turn TurnFor(int up, int elsewhere, const Hand& hand, bool mayDouble);
    Dealer Draw(int up, const Counts& drawn, Counts& shoe, std::unordered_map<uint64_t, Dealer>& seen) const;
    double Stand(const Turn& turn, const Hand& hand);
    double Hit(const Turn& turn, const Hand& hand);
    double Double(const Turn& turn, const Hand& hand);
    /// The worth of drawing one card, each card of the shoe followed by `then`.
    double Drawing(const Turn& turn, const Hand& hand, double (StrategyOdds::*then)(const Turn&, const Hand&));
    /// The best that a hand not yet over 21 can do from here.
    double Best(const Turn& turn, const Hand& hand);
    std::map<Play, double> SplitPlays(const Turn& turn, const Hand& hand);

    Rules rules;
    Counts fresh{};
    std::unordered_map<uint64_t, Dealer> dealers;
    std::unordered_map<uint64_t, double> best;
};

const char* NameOf(StrategyOdds::Play play);

}  // namespace Testing
