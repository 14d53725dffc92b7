#include "game/progression/MissionScriptableObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "game/state/GameUtil.h"

namespace Game {
namespace {

using nlohmann::json;
using Mission = MissionScriptableObject;

constexpr std::array ListNames{"Tutorial", "Low", "Mid", "High"};
constexpr std::array RequirementNames{"Hands", "Bet",       "Win",        "Blackjack", "PlayThreeHandsAtOnce",
                                      "Split", "Surrender", "DoubleDown", "BuyEstate"};
constexpr std::array ConditionNames{"Free", "Ad", "Bought"};

/// The most of each kind of count that a player would play for, in a couple of hundred hands.
constexpr std::array<int32_t, RequirementNames.size()> MostCounted{200, 0, 0, 10, 60, 10, 10, 25, 0};
/// Chip goals, in the maximum bets of the list's cheaper table.
constexpr int32_t MostBetsOfAGoal = 200;

/// What the first two scripted games of a new player give for certain, whatever the player bets: two hands, one
/// of them a blackjack, each at least the minimum bet.
bool CompleteAfterTheFirstTwoGames(const Mission& mission) {
    switch (mission.WhatYouNeedToComplete) {
        case Mission::Hands: return mission.AmountToComplete <= 2;
        case Mission::Blackjack: return mission.AmountToComplete <= 1;
        case Mission::Bet: return mission.AmountToComplete <= 2 * GameUtil::GetMinBetAtTable(0);
        default: return false;
    }
}

template <size_t N>
int32_t IndexOf(const std::array<const char*, N>& names, const std::string& name, std::string_view what) {
    const auto found = std::ranges::find(names, std::string_view(name));
    Require(found != names.end(), fmt::format("\"{}\" is not a known {}", name, what));
    return static_cast<int32_t>(found - names.begin());
}

/// Bets and wins are goals a player reaches at the stakes of the list's cheaper table; counts, in some hundred hands.
bool CanBeFinished(const Mission& mission) {
    const int table = mission.Type == Mission::type::Tutorial ? 0 : 2 * (static_cast<int>(mission.Type) - 1);
    const int64_t goal = mission.AmountToComplete;
    switch (mission.WhatYouNeedToComplete) {
        case Mission::Bet:
        case Mission::Win:
            return goal >= GameUtil::GetMinBetAtTable(table) &&
                   goal <= MostBetsOfAGoal * GameUtil::GetMaxBetOnTable(table);
        default: return goal > 0 && goal <= MostCounted.at(mission.WhatYouNeedToComplete);
    }
}

Mission ReadMission(const json& entry, Mission::type list, size_t index) {
    Mission mission{
        .Level = static_cast<int32_t>(index + 1),
        .WhatYouNeedToComplete = IndexOf(RequirementNames, entry.at("WhatYouNeedToComplete"), "requirement"),
        .AmountToComplete = entry.at("AmountToComplete"),
        .Reward = entry.value("Reward", 0),
        .VipPoint = entry.value("VipPoint", false),
        .Property = entry.value("Property", false),
        .Condition = Mission::Free + IndexOf(ConditionNames, entry.at("Condition"), "condition"),
        .Type = list,
    };

    const std::string name = fmt::format("{} mission {}", ListNames.at(static_cast<size_t>(list)), index + 1);
    Require(mission.WhatYouNeedToComplete != Mission::BuyEstate, name + ": nothing counts BuyEstate");
    Require(CanBeFinished(mission), name + " cannot be finished at its stakes");
    Require(mission.Property || mission.Reward > 0, name + " has no Reward");
    // The highest VIP level pays ten times as much, and the table counts chips in 32 bits.
    Require(mission.Reward <= std::numeric_limits<int32_t>::max() / 10, name + " has a Reward too large to pay");
    Require(!(mission.Property && mission.VipPoint), name + " cannot pay both a property and VIP points");
    Require(mission.Condition != Mission::Bought || (list != Mission::type::Tutorial && index + 1 == Mission::PerList),
            name + ": only the last mission of a stake list is Bought");
    if (list == Mission::type::Tutorial) {
        Require(mission.WhatYouNeedToComplete != Mission::Surrender, name + ": surrender needs the rules pack");
    }
    return mission;
}

/// Each kind of reward grows along the list; a property is a reward of its own.
void RequireGrowingRewards(const std::vector<Mission>& list, std::string_view name) {
    for (const bool vip : {false, true}) {
        int32_t last = 0;
        for (const Mission& mission : list) {
            if (mission.Property || mission.VipPoint != vip) continue;
            Require(mission.Reward > last,
                    fmt::format("the rewards of {} mission {} do not grow", name, mission.Level));
            last = mission.Reward;
        }
    }
}

}  // namespace

MissionScriptableObject::Lists MissionScriptableObject::Read(const std::filesystem::path& file) {
    Lists lists;
    ReadDataFile(file, [&](const json& data) {
        for (size_t list = 0; list < lists.size(); ++list) {
            const json& entries = data.at(ListNames[list]);
            Require(entries.is_array() && entries.size() == PerList,
                    fmt::format("{} must list {} missions", ListNames[list], PerList));
            for (size_t index = 0; index < PerList; ++index) {
                lists[list].push_back(ReadMission(entries[index], static_cast<type>(list), index));
            }
            RequireGrowingRewards(lists[list], ListNames[list]);
        }
        const Mission& first = lists[0].front();
        Require(first.Condition == Free && CompleteAfterTheFirstTwoGames(first),
                "Tutorial mission 1 must be free and complete after the first two games");
    });
    return lists;
}

}  // namespace Game
