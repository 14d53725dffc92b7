/*
 * Reads the strategy tables from a JSON file and accepts them only as a complete set. Each entry's
 * deck group, dealer rule and kind of hand give one fixed place in the list, so the order of
 * tables in the file does not matter. Rows within a table must follow a fixed order, checked as
 * soon as the table is read. Failed checks name the table concerned where it is known, and the
 * finished list is built only after every place is filled.
 */
#include "game/table/BasicStrategyScriptable.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"

namespace Game {
namespace {

using nlohmann::json;
using cell = BasicStrategyScriptable::cell;

// The position of a name becomes the enum value by a cast, so this order must match `cell`: "Dh"
// is at 3, as is cell::Dh. The names of the hands below depend on `Hands` in the same way.
constexpr std::array CellNames{"H", "S", "P", "Dh", "Ds", "Suh", "Sus", "Sup"};
constexpr std::array HandsNames{"Hard", "Soft", "Pairs"};
/// The deck counts that share a table, in the order of the list.
const std::array<std::vector<int>, 3> DeckGroups{{{4, 6, 8}, {2}, {1}}};
constexpr std::array DealerNames{"H17", "S17"};
// 3 deck groups times 2 dealer rules times 3 kinds of hand make 18.
constexpr size_t TableCount = DeckGroups.size() * DealerNames.size() * HandsNames.size();

// The position of `value` in `names`. A value that is not a string is turned into its JSON text,
// so that the error can quote it.
template <size_t Count>
size_t IndexOf(const std::array<const char*, Count>& names, const json& value, std::string_view what) {
    const std::string name = value.is_string() ? value.get<std::string>() : value.dump();
    const auto found = std::ranges::find(names, name);
    Require(found != names.end(), fmt::format("\"{}\" is not {} ({})", name, what, fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}

// Lists are compared whole, order included: [8, 6, 4] is refused.
size_t GroupOf(const json& decks) {
    const auto found = std::ranges::find(DeckGroups, decks.get<std::vector<int>>());
    Require(found != DeckGroups.end(), fmt::format("Decks {} is not [4, 6, 8], [2] or [1]", decks.dump()));
    return static_cast<size_t>(found - DeckGroups.begin());
}

// Undoes the index arithmetic of ReadList. For index 10, 10 % 3 = 1 is Soft, 10 / 3 % 2 = 1 is S17
// and 10 / 6 = 1 is the 2-deck group. The factors here and there must change together.
std::string NameOf(size_t index) {
    const size_t hands = index % 3, dealer = index / 3 % 2, group = index / 6;
    return fmt::format("the {} table for {} decks, {}", HandsNames[hands], fmt::join(DeckGroups[group], ", "),
                       DealerNames[dealer]);
}

BasicStrategyScriptable::Row ReadRow(const json& entry, const std::string& table) {
    BasicStrategyScriptable::Row row{.rowTotals = entry.at("Total")};
    const json& cells = entry.at("Cells");
    // Checked before the loop, which indexes the JSON array without a bounds check of its own.
    Require(cells.is_array() && cells.size() == BasicStrategyScriptable::Columns,
            fmt::format("{}, row {}: expected 10 cells, for the up cards 2 to 10 and the ace", table, row.rowTotals));
    for (size_t column = 0; column < row.cells.size(); ++column) {
        try {
            row.cells[column] = static_cast<cell>(IndexOf(CellNames, cells[column], "a cell"));
        } catch (const std::exception& error) {
            // IndexOf knows only the bad name, so the table and row are added here.
            throw std::runtime_error(fmt::format("{}, row {}: {}", table, row.rowTotals, error.what()));
        }
    }
    return row;
}

/// Exactly the rows that a hand of its kind can be looked up in, in order.
void RequireRows(const BasicStrategyScriptable& table, BasicStrategyScriptable::Hands hands, const std::string& name) {
    const std::vector<int> wanted = BasicStrategyScriptable::RowTotalsOf(hands);
    for (size_t i = 0; i < wanted.size(); ++i) {
        // Looked for anywhere in the table first, so that an absent row and a misplaced one get
        // different messages.
        const bool present = std::ranges::count(table.Table, wanted[i], &BasicStrategyScriptable::Row::rowTotals) > 0;
        Require(present, fmt::format("{} has no row {}", name, wanted[i]));
        Require(i < table.Table.size() && table.Table[i].rowTotals == wanted[i],
                fmt::format("{} must have the rows {} in this order", name, fmt::join(wanted, ", ")));
    }
    // The leading rows already match by now, so a greater size means surplus rows at the end, such
    // as a twelfth in a hard table.
    Require(table.Table.size() == wanted.size(),
            fmt::format("{} has a row that no hand reaches: only {} belong there", name, fmt::join(wanted, ", ")));
}

}  // namespace

// Both ends are included: 11 hard rows, 8 soft ones from A,9 down to A,2, and 10 pair rows in
// steps of 2 from A,A down to 2,2. A value outside the enum gives an empty list.
std::vector<int> BasicStrategyScriptable::RowTotalsOf(Hands hands) {
    const auto downFrom = [](int first, int last, int step) {
        std::vector<int> totals;
        for (int total = first; total >= last; total -= step) totals.push_back(total);
        return totals;
    };
    switch (hands) {
        case Hard: return downFrom(18, 8, 1);
        case Soft: return downFrom(20, 13, 1);
        case Pairs: return downFrom(22, 4, 2);
    }
    return {};
}

std::vector<BasicStrategyScriptable> BasicStrategyScriptable::ReadList(const std::filesystem::path& file) {
    // An empty optional marks a table not yet read, which is how both repeated and missing tables
    // are noticed.
    std::vector<std::optional<BasicStrategyScriptable>> found(TableCount);
    ReadDataFile(file, [&](const json& data) {
        for (const json& entry : data.at("Tables")) {
            const size_t hands = IndexOf(HandsNames, entry.at("Hands"), "a kind of hand");
            // Decks [1], S17 and Pairs give 6 * 2 + 3 * 1 + 2 = 17, the last place.
            const size_t index = 6 * GroupOf(entry.at("Decks")) +
                                 3 * IndexOf(DealerNames, entry.at("Dealer"), "a dealer's rule") + hands;
            const std::string name = NameOf(index);
            Require(!found[index], fmt::format("{} is given twice", name));

            BasicStrategyScriptable& table = found[index].emplace();
            for (const json& row : entry.at("Rows")) table.Table.push_back(ReadRow(row, name));
            RequireRows(table, static_cast<Hands>(hands), name);
        }
        for (size_t index = 0; index < TableCount; ++index) {
            Require(found[index].has_value(), fmt::format("{} is missing", NameOf(index)));
        }
    });

    std::vector<BasicStrategyScriptable> tables;
    // Dereferencing relies on the check at the end of the callback, which lets no empty place
    // through.
    for (std::optional<BasicStrategyScriptable>& table : found) tables.push_back(std::move(*table));
    return tables;
}

}  // namespace Game
