#include <ranges>

#include "driver/Driver.h"
#include "game/state/SaveSystem.h"
#include "game/table/Hint.h"
#include "support/StrategyOdds.h"

namespace {

using namespace Game;
using Testing::StrategyOdds;
using Play = StrategyOdds::Play;
using cell = Hint::cell;

/// The most that a hint may give away against the best play, in stakes.
constexpr double Tolerance = 0.06;
constexpr int Ace = StrategyOdds::Ace;

/// The button that the hint lights for that cell, as the table decides it.
Play PlayOf(cell value, bool mayDouble, bool maySurrender) {
    switch (value) {
        case cell::H: return Play::Hit;
        case cell::S: return Play::Stand;
        case cell::P: return Play::Split;
        case cell::Dh: return mayDouble ? Play::Double : Play::Hit;
        case cell::Ds: return mayDouble ? Play::Double : Play::Stand;
        case cell::Suh: return maySurrender ? Play::Surrender : Play::Hit;
        case cell::Sus: return maySurrender ? Play::Surrender : Play::Stand;
        case cell::Sup: return maySurrender ? Play::Surrender : Play::Split;
    }
    return Play::Hit;
}

struct Shortfall {
    double loss = 0;
    std::string where;
};

/// Every two-card hand that asks for a decision, against every up card, under one set of rules: the opening hands
/// and, after a split, a split hand with its second card. 21 plays itself.
void CheckRules(const HouseRules& rules, StrategyOdds& odds, std::vector<Shortfall>& shortfalls) {
    const auto check = [&](std::map<Play, double> plays, const Hint::Values& hand, int up, bool split) {
        // The odds are worked out with surrender on; without it the hand has one play fewer.
        if (!rules.Surrender) plays.erase(Play::Surrender);
        const cell advised = Hint::CellFor(hand, up, split, rules);
        const Play lit = PlayOf(advised, !split || rules.DoubleAfterSplit, rules.Surrender && !split);
        ASSERT_TRUE(plays.contains(lit)) << "the hint lights a play that the hand does not have";
        const double best = std::ranges::max(plays | std::views::values);
        if (const double loss = best - plays.at(lit); loss > Tolerance) {
            const auto top = std::ranges::max_element(plays, {}, [](const auto& play) { return play.second; });
            shortfalls.push_back(
                {loss, fmt::format("{} decks, dealer {} soft 17, surrender {}, double after split {}: "
                                   "{}{},{} against {} lights {} for {:+.3f}, {} gives {:+.3f}",
                                   rules.NumberOfDecks, rules.DealerStandsOnSoft17 ? "stands on" : "hits",
                                   rules.Surrender ? "on" : "off", rules.DoubleAfterSplit ? "on" : "off",
                                   split ? "split hand " : "", hand[0], hand[1], up, NameOf(lit), plays.at(lit),
                                   NameOf(top->first), top->second)});
        }
    };
    for (int up = 2; up <= Ace; ++up) {
        // The chart is for no double after split, so the opening pairs are held to it only then.
        if (!rules.DoubleAfterSplit) {
            for (int first = 2; first <= Ace; ++first) {
                for (int second = first; second <= Ace; ++second) {
                    if (first + second == 21) continue;
                    check(odds.OpeningPlays(first, second, up), {first, second}, up, false);
                }
            }
        }
        for (int pair = 2; pair <= Ace; ++pair) {
            for (int drawn = 2; drawn <= Ace; ++drawn) {
                if (pair + drawn == 21) continue;
                check(odds.SplitHandPlays(pair, drawn, up), {pair, drawn}, up, true);
            }
        }
    }
}

// The tables are read as the game reads them, through the hint's own lookup under each set of rules.
TEST(StrategyOdds, EveryTwoCardHintIsWithinSixHundredthsOfAStakeOfTheBestPlay) {
    const Drive::Driver game({});
    ASSERT_FALSE(SaveSystem::Instance->ListOfBasicStrategyTabs.empty());
    std::vector<Shortfall> shortfalls;
    for (const int decks : {1, 2, 4, 6, 8}) {
        for (const bool stands : {false, true}) {
            for (const bool doubleAfterSplit : {false, true}) {
                StrategyOdds odds({.decks = decks,
                                   .dealerStandsOnSoft17 = stands,
                                   .surrender = true,
                                   .doubleAfterSplit = doubleAfterSplit});
                for (const bool surrender : {false, true}) {
                    const HouseRules rules{.DealerStandsOnSoft17 = stands,
                                           .Surrender = surrender,
                                           .DoubleAfterSplit = doubleAfterSplit,
                                           .NumberOfDecks = decks};
                    CheckRules(rules, odds, shortfalls);
                }
            }
        }
    }
    std::ranges::sort(shortfalls, std::greater{}, &Shortfall::loss);
    std::string worst;
    for (size_t each = 0; each < std::min<size_t>(shortfalls.size(), 20); ++each)
        worst += shortfalls[each].where + "\n";
    EXPECT_TRUE(shortfalls.empty()) << shortfalls.size() << " hints give away more than " << Tolerance
                                    << " of a stake; the worst:\n"
                                    << worst;
}

// The odds themselves, beside what the rules give by hand: a sure thing, and the dealer's blackjack taking the
// doubled and split stakes when it does not peek.
TEST(StrategyOdds, FollowTheTablesRules) {
    StrategyOdds odds({.decks = 8, .surrender = true});
    const auto twenty = odds.OpeningPlays(10, 10, 6);
    EXPECT_NEAR(twenty.at(Play::Stand), 0.70, 0.03);
    EXPECT_DOUBLE_EQ(twenty.at(Play::Surrender), -0.5);
    EXPECT_LT(twenty.at(Play::Split), twenty.at(Play::Stand));
    EXPECT_LT(twenty.at(Play::Double), -1.5) << "a doubled 20 busts unless it draws an ace";

    // Against an ace a peeking dealer would hand back a doubled 11's stake when it has blackjack; here it keeps it.
    const auto eleven = odds.OpeningPlays(5, 6, Ace);
    EXPECT_GT(eleven.at(Play::Hit), eleven.at(Play::Double));
    const auto eights = odds.OpeningPlays(8, 8, Ace);
    EXPECT_GT(eights.at(Play::Surrender), eights.at(Play::Split));
    EXPECT_GT(eights.at(Play::Hit), eights.at(Play::Split));

    // A split ace that draws a ten is paid as a blackjack, and only the dealer's blackjack stops it.
    StrategyOdds sixToFive({.decks = 8, .blackjackPays = 1.2});
    EXPECT_DOUBLE_EQ(odds.SplitHandPlays(Ace, 10, 6).at(Play::Stand), 1.5);
    EXPECT_DOUBLE_EQ(sixToFive.SplitHandPlays(Ace, 10, 6).at(Play::Stand), 1.2);
    // The ten, both aces of the pair and the up card are out.
    const double tensLeft = (8 * 16 - 1.0) / (8 * 52 - 4);
    EXPECT_NEAR(odds.SplitHandPlays(Ace, 10, Ace).at(Play::Stand), 1.5 * (1 - tensLeft), 1e-12);
    EXPECT_FALSE(odds.SplitHandPlays(8, 3, 6).contains(Play::Double)) << "no double after split by default";
}

}  // namespace
