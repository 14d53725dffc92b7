/*
 * Finds the basic strategy advice for a hand. The cards become plain values, which are classed as
 * pair, soft or hard; the class and the house rules pick a table, the total picks its row and the
 * dealer's card its column. The cell found there is then translated into a HintResult.
 */
#include "game/table/Hint.h"

#include "game/state/SaveSystem.h"

namespace Game {
Hint::HintResult Hint::GeveMeHint(const Cards& playerCards, const Card& dealerFirstC, bool splitSeat,
                                  const HouseRules& rules) {
    return HintResultFromTableCell(CellFor(ValuesOf(playerCards), dealerFirstC.ValueOfCard, splitSeat, rules));
}

Hint::cell Hint::CellFor(const Values& hand, int upCard, bool splitSeat, const HouseRules& rules) {
    const Hands hands = CategoryOf(hand, splitSeat);
    return CellAt(hands, RowTotalOf(hand, hands), upCard, rules);
}

Hint::cell Hint::CellAt(Hands hands, int total, int upCard, const HouseRules& rules) {
    const BasicStrategyScriptable::Row* row = RowFor(GetBasicStrategyTabAccordingRules(hands, rules), total);
    // A total without a row is answered with a hit.
    return row ? row->cells.at(BasicStrategyScriptable::ColumnOf(upCard)) : cell::H;
}

Hint::Values Hint::ValuesOf(const Cards& cards) {
    Values values;
    for (const Ref<Card>& card : cards) values.push_back(card->ValueOfCard);
    return values;
}

HandValue Hint::GetPlayerCardCount(const Values& hand) {
    HandValue value;
    for (const int card : hand) value = value.With(card);
    return value;
}

bool Hint::HaveAtLeastOneAinDeck(const Values& hand) {
    // An ace that has dropped to 1 does not count: ace, 6 and 10 make a hard 17.
    return GetPlayerCardCount(hand).Soft;
}

bool Hint::HavePair(const Values& hand) {
    return hand.size() == 2 && hand[0] == hand[1];
}

Hint::Hands Hint::CategoryOf(const Values& hand, bool splitSeat) {
    // Pairs are tested first because two aces are soft as well. On a split seat, equal cards are
    // read by their total instead.
    if (!splitSeat && HavePair(hand)) return Hands::Pairs;
    return HaveAtLeastOneAinDeck(hand) ? Hands::Soft : Hands::Hard;
}

int Hint::RowTotalOf(const Values& hand, Hands hands) {
    // Two aces give 22 here, while their counted total of 12 would collide with a pair of sixes.
    return hands == Hands::Pairs ? 2 * hand.front() : GetPlayerCardCount(hand).Total;
}

const BasicStrategyScriptable& Hint::GetBasicStrategyTabAccordingRules(int category, const HouseRules& rules) {
    const int decks = rules.NumberOfDecks;
    // Each deck group has six tables, three for each dealer rule. Two decks with a dealer who
    // stands on soft 17 start at 9, and the category is added. Three decks match no group and get
    // table 0.
    const int base = decks >= 4 ? 0 : decks == 2 ? 6 : decks == 1 ? 12 : -1;
    const bool known = base >= 0 && category >= Hands::Hard && category <= Hands::Pairs;
    return SaveSystem::Instance->ListOfBasicStrategyTabs.at(known ? base + 3 * rules.DealerStandsOnSoft17 + category
                                                                  : 0);
}

const BasicStrategyScriptable::Row* Hint::RowFor(const BasicStrategyScriptable& table, int total) {
    const auto& rows = table.Table;
    const auto exact = std::ranges::find(rows, total, &BasicStrategyScriptable::Row::rowTotals);
    if (exact != rows.end()) return &*exact;
    if (rows.empty()) return nullptr;
    // The clamping relies on rows sorted from the highest total down. If they ran from 17 to 8, a
    // 20 would use the row for 17 and a 5 the row for 8; a gap in between yields null.
    if (total > rows.front().rowTotals) return &rows.front();
    if (total < rows.back().rowTotals) return &rows.back();
    return nullptr;
}

Hint::HintResult Hint::HintResultFromTableCell(cell value) {
    switch (value) {
        case cell::H: return HintResult::Hit;
        case cell::S: return HintResult::Stand;
        case cell::P: return HintResult::Split;
        case cell::Dh: return HintResult::DoubleDownHit;
        case cell::Ds: return HintResult::DoubleDownStand;
        case cell::Suh: return HintResult::SurrederHit;
        case cell::Sus: return HintResult::SurrederStand;
        case cell::Sup: return HintResult::SurrederSplit;
    }
    return HintResult::SurrederHit;
}

}  // namespace Game
