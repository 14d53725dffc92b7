/*
 * Computes the expected worth of each play by going through the cards left in the shoe, with no
 * random sampling. The public methods turn card values into ranks, build a Hand and a Turn, and
 * pass them to SplitPlays; from there Best, Hit and Drawing recurse over the possible next cards.
 * The dealer's chances come from Draw and stay cached in dealers for the object's lifetime, while
 * best serves a single decision and is emptied by TurnFor.
 */
#include "support/StrategyOdds.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Testing {
namespace {

constexpr int Ranks = 10, TenRank = 9, Best21 = 21, DealerStandsFrom = 17;
constexpr int BitsPerRank = 5;
constexpr double Lost = -1;

// Counts the ace as 1; Hand::Total and Draw add 10 for one ace where that stays within 21.
int HardValueOf(int rank) {
    return rank + 1;
}

}  // namespace

const char* NameOf(StrategyOdds::Play play) {
    switch (play) {
        case StrategyOdds::Play::Hit: return "Hit";
        case StrategyOdds::Play::Stand: return "Stand";
        case StrategyOdds::Play::Double: return "DoubleDown";
        case StrategyOdds::Play::Split: return "Split";
        case StrategyOdds::Play::Surrender: return "Surrender";
    }
    return "?";
}

StrategyOdds::StrategyOdds(Rules rules) : rules(rules) {
    // One deck is enough for every query, since the up card, the pair and a drawn card name at
    // most four cards of one rank.
    if (rules.decks < 1) throw std::invalid_argument("a shoe needs a deck");
    fresh.fill(4 * rules.decks);
    // Tens and faces share a rank, so one deck holds 9 * 4 + 16 = 52 cards.
    fresh[TenRank] = 16 * rules.decks;
}

StrategyOdds::Hand StrategyOdds::Hand::With(int rank) const {
    Hand more = *this;
    ++more.cards.at(rank);
    more.hardTotal += HardValueOf(rank);
    more.hasAce = more.hasAce || rank == 0;
    ++more.size;
    return more;
}

int StrategyOdds::RankOf(int valueOfCard) {
    if (valueOfCard == Ace) return 0;
    if (valueOfCard < 2 || valueOfCard > 10) throw std::invalid_argument("no such card value");
    return valueOfCard - 1;
}

// Five bits hold a count up to 31. That fits the cards of a hand, which has at most 21 of a rank
// without busting, but not a whole shoe, where eight decks hold 128 ten-value cards. The counts
// fill the low 50 bits and leave the rest for the callers' own fields.
uint64_t StrategyOdds::KeyOf(const Counts& counts) {
    uint64_t key = 0;
    for (const int count : counts) key = key << BitsPerRank | static_cast<uint64_t>(count);
    return key;
}

StrategyOdds::Counts StrategyOdds::ShoeFor(const Turn& turn, const Hand& hand) const {
    Counts shoe = fresh;
    --shoe[turn.up];
    if (turn.elsewhere >= 0) --shoe[turn.elsewhere];
    for (int rank = 0; rank < Ranks; ++rank) shoe[rank] -= hand.cards[rank];
    return shoe;
}

// The dealer's chances depend only on which cards it has drawn, not on their order, so each set of them is
// worked out once.
StrategyOdds::Dealer StrategyOdds::Draw(int up, const Counts& drawn, Counts& shoe,
                                        std::unordered_map<uint64_t, Dealer>& seen) const {
    const uint64_t key = KeyOf(drawn);
    if (const auto known = seen.find(key); known != seen.end()) return known->second;

    const int size = 1 + std::accumulate(drawn.begin(), drawn.end(), 0);
    int hard = HardValueOf(up);
    for (int rank = 0; rank < Ranks; ++rank) hard += drawn[rank] * HardValueOf(rank);
    const bool hasAce = up == 0 || drawn[0] > 0;
    // Only one ace can count as 11, as two would make 22. An ace and a six are hard 7 and soft 17.
    const bool soft = hasAce && hard + 10 <= Best21;
    const int total = soft ? hard + 10 : hard;

    Dealer result;
    if (size == 2 && total == Best21) {
        result.blackjack = 1;
    } else if (total > Best21) {
        result.bust = 1;
    } else if (size >= 2 && total >= DealerStandsFrom &&
               !(total == DealerStandsFrom && soft && !rules.dealerStandsOnSoft17)) {
        result.stands[total - DealerStandsFrom] = 1;
    } else {
        const int left = std::accumulate(shoe.begin(), shoe.end(), 0);
        for (int rank = 0; rank < Ranks; ++rank) {
            if (shoe[rank] == 0) continue;
            const double chance = static_cast<double>(shoe[rank]) / left;
            Counts next = drawn;
            ++next[rank];
            // The recursion shares one shoe: the card is out for the draws that follow it, and
            // must be back before the next rank is tried, or the counts would no longer match the
            // total in left.
            --shoe[rank];
            const Dealer then = Draw(up, next, shoe, seen);
            ++shoe[rank];
            for (size_t each = 0; each < result.stands.size(); ++each)
                result.stands[each] += chance * then.stands[each];
            result.blackjack += chance * then.blackjack;
            result.bust += chance * then.bust;
        }
    }
    seen.emplace(key, result);
    return result;
}

const StrategyOdds::Dealer& StrategyOdds::DealerFor(int up, const Counts& out) {
    const uint64_t key = KeyOf(out) | static_cast<uint64_t>(up) << (BitsPerRank * Ranks);
    if (const auto known = dealers.find(key); known != dealers.end()) return known->second;

    Counts shoe = fresh;
    --shoe[up];
    for (int rank = 0; rank < Ranks; ++rank) shoe[rank] -= out[rank];
    std::unordered_map<uint64_t, Dealer> seen;
    // References to elements of an unordered_map survive rehashing, so the pointer that a Turn
    // keeps stays valid as more entries are added.
    return dealers.emplace(key, Draw(up, Counts{}, shoe, seen)).first->second;
}

StrategyOdds::Turn StrategyOdds::TurnFor(int up, int elsewhere, const Hand& hand, bool mayDouble) {
    Counts out = hand.cards;
    if (elsewhere >= 0) ++out[elsewhere];
    // The dealer's chances are fixed by the opening cards, which the keys of best leave out. A
    // hand of 2, 3 and 5 reached from 2 and 3 would otherwise share its entry with one reached
    // from 2 and 5.
    best.clear();
    return {.up = up, .dealer = &DealerFor(up, out), .elsewhere = elsewhere, .mayDouble = mayDouble};
}

double StrategyOdds::Stand(const Turn& turn, const Hand& hand) {
    const Dealer& dealer = *turn.dealer;
    const int total = hand.Total();
    // Only a split hand, or the opening hand itself, can hold a two-card 21.
    if (hand.size == 2 && total == Best21) return (1 - dealer.blackjack) * rules.blackjackPays;
    // Needs a total of at most 21, as Drawing settles busts before it calls this. A total of 18
    // gains the chance of 17, ignores that of 18 and loses those of 19 to 21.
    double worth = dealer.bust - dealer.blackjack;
    for (int each = 0; each < std::ssize(dealer.stands); ++each) {
        const int dealerTotal = DealerStandsFrom + each;
        worth += dealer.stands[each] * (total > dealerTotal ? 1 : total < dealerTotal ? -1 : 0);
    }
    return worth;
}

double StrategyOdds::Hit(const Turn& turn, const Hand& hand) {
    return Drawing(turn, hand, &StrategyOdds::Best);
}

double StrategyOdds::Double(const Turn& turn, const Hand& hand) {
    return 2 * Drawing(turn, hand, &StrategyOdds::Stand);
}

double StrategyOdds::Drawing(const Turn& turn, const Hand& hand,
                             double (StrategyOdds::*then)(const Turn&, const Hand&)) {
    const Counts shoe = ShoeFor(turn, hand);
    const int left = std::accumulate(shoe.begin(), shoe.end(), 0);
    double worth = 0;
    for (int rank = 0; rank < Ranks; ++rank) {
        if (shoe[rank] == 0) continue;
        const Hand next = hand.With(rank);
        worth += static_cast<double>(shoe[rank]) / left * (next.Total() > Best21 ? Lost : (this->*then)(turn, next));
    }
    return worth;
}

double StrategyOdds::Best(const Turn& turn, const Hand& hand) {
    if (hand.Total() == Best21) return Stand(turn, hand);
    uint64_t key = KeyOf(hand.cards);
    key |= static_cast<uint64_t>(turn.up) << (BitsPerRank * Ranks);
    // Adding 1 turns the -1 for no other card into 0, and the range 0 to 10 fits four bits. This
    // keeps a split hand apart from an unsplit one with the same cards.
    key |= static_cast<uint64_t>(turn.elsewhere + 1) << (BitsPerRank * Ranks + 4);
    key |= static_cast<uint64_t>(turn.mayDouble) << (BitsPerRank * Ranks + 8);
    if (const auto known = best.find(key); known != best.end()) return known->second;

    double worth = std::max(Stand(turn, hand), Hit(turn, hand));
    if (turn.mayDouble) worth = std::max(worth, Double(turn, hand));
    best.emplace(key, worth);
    return worth;
}

std::map<StrategyOdds::Play, double> StrategyOdds::SplitPlays(const Turn& turn, const Hand& hand) {
    std::map<Play, double> plays{{Play::Stand, Stand(turn, hand)}};
    if (hand.Total() == Best21) return plays;
    plays[Play::Hit] = Hit(turn, hand);
    if (turn.mayDouble) plays[Play::Double] = Double(turn, hand);
    return plays;
}

std::map<StrategyOdds::Play, double> StrategyOdds::OpeningPlays(int first, int second, int upCard) {
    const Hand hand = Hand{}.With(RankOf(first)).With(RankOf(second));
    const Turn turn = TurnFor(RankOf(upCard), -1, hand, true);
    std::map<Play, double> plays = SplitPlays(turn, hand);
    if (hand.Total() == Best21) return plays;
    if (first == second) {
        const Turn split{
            .up = turn.up, .dealer = turn.dealer, .elsewhere = RankOf(first), .mayDouble = rules.doubleAfterSplit};
        // The dealer's chances carry over because the same two cards are out of the shoe, one now
        // in the hand and the other elsewhere.
        plays[Play::Split] = 2 * Best(split, Hand{}.With(RankOf(first)));
    }
    if (rules.surrender) plays[Play::Surrender] = -0.5;
    return plays;
}

std::map<StrategyOdds::Play, double> StrategyOdds::SplitHandPlays(int pairCard, int drawn, int upCard) {
    const Hand hand = Hand{}.With(RankOf(pairCard)).With(RankOf(drawn));
    return SplitPlays(TurnFor(RankOf(upCard), RankOf(pairCard), hand, rules.doubleAfterSplit), hand);
}

std::map<StrategyOdds::Play, double> StrategyOdds::LoneSplitCardPlays(int pairCard, int upCard) {
    const Hand hand = Hand{}.With(RankOf(pairCard));
    return SplitPlays(TurnFor(RankOf(upCard), RankOf(pairCard), hand, rules.doubleAfterSplit), hand);
}

}  // namespace Testing
