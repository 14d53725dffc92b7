/*
 * Loads the achievement rows from achievements.json and checks that they fit the rest of the game.
 * ReadRow turns each entry into a row, finding its enum values by name, and the finished list is
 * then held against the saved records and against what play can reach. Rows gather in a local
 * list, and Assets is replaced only after reading and checking have returned. The name tables
 * serve both directions, from text to enum while reading and from enum to text in NameOf and in
 * messages.
 */
#include "game/progression/AchievementScriptable.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "game/progression/MissionScriptableObject.h"
#include "game/state/SavedState.h"

namespace Game {
namespace {

using Engine::Require;
using nlohmann::json;

// Positions must match the enumerators of Achievement, because OneOf and NameOf cast straight
// between index and enum: "splitXtimes" stands at index 7, as its enumerator does. A name added
// here but not there, or in another place, shifts the kinds after it.
constexpr std::string_view KindNames[] = {
    "playHands",
    "blackjackHearts",
    "blackjackClubs",
    "blackjackDiamonds",
    "blackjackSpades",
    "blackjackXtimes",
    "win3handsSimultaneously",
    "splitXtimes",
    "winAfterDoubleDown",
    "loseAfterDoubleDown",
    "winAndLoseXtimesAfterDoubleDown",
    "insuranceBet",
    "win3handsInRow19_20_21",
    "winAtAllTable",
    "BreakPiggy",
    "BuyIaps",
    "Lose3HandsSimultaneously",
    "LostHand21",
    "ObtainXachievements",
    "PlayHandsInRow",
    "PlayTimeTotal",
    "completeTutorialMission",
    "completeXmissions",
    "watchAds",
    "spinBronzeLucky",
    "spinSilverLucky",
    "spinGoldLucky",
    "ownRealEstate",
    "fullUpgradeRealEstate",
};
constexpr std::string_view StepNames[] = {"None", "One", "Two", "Three", "Four"};
constexpr std::string_view RewardNames[] = {"Chips", "VipPoints"};

// Count is deduced from the table, so a longer table needs no change here. The field must be
// present and spelled exactly as listed: "Two" is found at index 2 of StepNames and becomes
// SaveIncrementalOrder::Two.
template <class Enum, size_t Count>
Enum OneOf(const json& entry, const char* field, const std::string_view (&names)[Count]) {
    const std::string name = entry.at(field);
    const auto found = std::ranges::find(names, name);
    // This has to come before the cast, since the end position would give a value past the last
    // enumerator.
    Require(found != std::end(names), fmt::format("{} \"{}\" is not a known choice", field, name));
    return static_cast<Enum>(found - std::begin(names));
}

AchievementScriptable ReadRow(const json& entry) {
    using Row = AchievementScriptable;
    // Fields read with at() are required and fail when absent, while those read with value() may
    // be left out and take the default given.
    Row row{
        .Name = entry.at("Name"),
        .Description = entry.at("Description"),
        .IncrementalOrder = entry.value("IncrementalOrder", ""),
        .CompletitionSaveAccordingOrder =
            OneOf<Row::SaveIncrementalOrder>(entry, "CompletitionSaveAccordingOrder", StepNames),
        .AchievementType = OneOf<Row::Achievement>(entry, "AchievementType", KindNames),
        .AmountToComplete = entry.at("AmountToComplete"),
        .RewardType = OneOf<Row::Reward>(entry, "RewardType", RewardNames),
        .RewardAmount = entry.at("RewardAmount"),
        .Hiden = entry.value("Hiden", false),
    };
    Require(row.AmountToComplete >= 1, row.Name + " has an AmountToComplete below 1");
    Require(row.RewardAmount >= 1, row.Name + " pays nothing");
    Require(row.Name.find("{0}") == std::string::npos || !row.IncrementalOrder.empty(),
            row.Name + " has no IncrementalOrder for its title");
    return row;
}

// Kind and step together form the key between a row and its saved record. Title, amount and reward
// take no part, so they can be edited without breaking the pairing.
bool IsTierOf(const AchievementScriptable& row, const SavedState::AchievementDetail& record) {
    return row.AchievementType == record.achievement && row.CompletitionSaveAccordingOrder == record.incremantalOrder;
}

/// Each saved record is one row's: a row without a record could never be claimed, and a record without a row
/// could never be seen.
void RequireOneRowPerRecord(const std::vector<AchievementScriptable>& rows) {
    const SavedState::AchievementDetails records = SavedState::AchievementRecords();
    for (const AchievementScriptable& row : rows) {
        const auto record = std::ranges::find_if(records, [&](const auto& each) { return IsTierOf(row, each); });
        Require(record != records.end(), row.Name + " is a tier that is not saved");
        // The count includes the row itself, so 1 means unique; two rows of the same kind and step
        // give 2 and are refused.
        Require(std::ranges::count_if(rows, [&](const auto& other) { return IsTierOf(other, *record); }) == 1,
                row.Name + " shares its tier with another row");
    }
    for (const SavedState::AchievementDetail& record : records) {
        Require(std::ranges::any_of(rows, [&](const auto& row) { return IsTierOf(row, record); }),
                fmt::format("{} {} has no row", AchievementScriptable::NameOf(record.achievement),
                            StepNames[static_cast<size_t>(record.incremantalOrder)]));
    }
}

/// Every row can be reached by play: what no event feeds is hidden, and no goal counts more than there is.
void RequireReachableRows(const std::vector<AchievementScriptable>& rows) {
    using Kind = AchievementScriptable::Achievement;
    // Rows that count achievements are left out, so they can't count themselves, and hidden rows
    // are not relied on. With 40 visible rows, 4 of them ObtainXachievements, the limit is 36 and
    // a goal of 37 is refused.
    const auto others = std::ranges::count_if(
        rows, [](const auto& row) { return !row.Hiden && row.AchievementType != Kind::ObtainXachievements; });
    for (const AchievementScriptable& row : rows) {
        const bool unfed =
            row.AchievementType == Kind::ownRealEstate || row.AchievementType == Kind::fullUpgradeRealEstate;
        Require(!unfed || row.Hiden, row.Name + " is fed by no event, so it must be hidden");
        if (row.AchievementType == Kind::completeTutorialMission) {
            Require(row.AmountToComplete <= static_cast<int64_t>(MissionScriptableObject::PerList),
                    row.Name + " asks for more tutorial missions than there are");
        }
        if (row.AchievementType == Kind::ObtainXachievements) {
            Require(row.AmountToComplete <= others, row.Name + " asks for more achievements than can be claimed");
        }
    }
}

}  // namespace

void AchievementScriptable::Read(const std::filesystem::path& folder) {
    std::vector<AchievementScriptable> rows;
    Engine::ReadDataFile(folder / "achievements.json", [&](const json& file) {
        Require(file.is_array(), "expected a list of achievements");
        std::ranges::transform(file, std::back_inserter(rows), ReadRow);
        RequireOneRowPerRecord(rows);
        RequireReachableRows(rows);
    });
    Assets = std::move(rows);
}

// The kind must be one of the enumerators, as it indexes the table without a check.
std::string_view AchievementScriptable::NameOf(Achievement kind) {
    return KindNames[static_cast<size_t>(kind)];
}

}  // namespace Game
