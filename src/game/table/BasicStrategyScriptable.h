#pragma once

#include "game/Prelude.h"

namespace Game {

/// One strategy table: for one kind of hand, under one set of house rules, the play for each total against each of
/// the dealer's up cards. The game carries 18 of them, which the hint and the chart both read.
struct BasicStrategyScriptable {
    /// The plays of a cell. Where the first choice is not allowed, the second is played.
    enum class cell { H, S, P, Dh, Ds, Suh, Sus, Sup };
    /// The kinds of hand, in the order of the tables of one set of rules.
    enum Hands { Hard, Soft, Pairs };

    /// Up cards 2 to 10, then the ace.
    static constexpr int Columns = 10;

    struct Row {
        /// The total that the row answers: for a pair twice its card's value, so that A,A is 22. The first row
        /// of a table also answers every higher total, and the last every lower one.
        int rowTotals = 0;
        std::array<cell, Columns> cells{};
    };

    std::vector<Row> Table;

    /// The column of the dealer's up card, by its value (2 to 11).
    static int ColumnOf(int valueOfCard) { return valueOfCard - 2; }
    /// The rows that a table of this kind must have, first to last.
    static std::vector<int> RowTotalsOf(Hands hands);

    /// The 18 tables of strategy.json, at their places in SaveSystem::ListOfBasicStrategyTabs: the hard, soft and
    /// pair tables for 4 or more decks and a dealer who hits soft 17, then for one who stands, and the same for 2
    /// decks and for 1. Throws Platform::StartupError, naming the file, for a table, row, column or cell that is
    /// missing or unknown.
    static std::vector<BasicStrategyScriptable> ReadList(const std::filesystem::path& file);
};

}  // namespace Game
