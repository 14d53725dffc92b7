#pragma once

#include <array>
#include <filesystem>

#include "game/Prelude.h"

namespace Game {

/// One mission of a designer list.
struct MissionScriptableObject {
    /// The list that it belongs to.
    enum class type { Tutorial, Low, Mid, High };
    /// What it asks of the player: the values of `WhatYouNeedToComplete`.
    enum Requirement : int32_t {
        Hands,
        Bet,
        Win,
        Blackjack,
        PlayThreeHandsAtOnce,
        Split,
        Surrender,
        DoubleDown,
        BuyEstate,
    };
    /// How it is claimed: the values of `Condition`.
    enum Claim : int32_t { Free = 1, AfterAd = 2, Bought = 3 };

    static constexpr size_t PerList = 15;
    /// Indexed by `type`.
    using Lists = std::array<std::vector<MissionScriptableObject>, 4>;

    /// The designer's number; the strip shows the player's own count instead.
    int32_t Level = 0;
    int32_t WhatYouNeedToComplete = Hands;
    int32_t AmountToComplete = 0;
    /// Chips, or VIP points when `VipPoint` is set.
    int32_t Reward = 0;
    bool VipPoint = false;
    /// Pays a property rather than `Reward`.
    bool Property = false;
    int32_t Condition = Free;
    type Type = type::Tutorial;

    /// The four lists of missions.json, read once at start-up. Empty until then.
    static inline Lists Designer;
    /// Throws Platform::StartupError, naming the file, for lists that a player could not work through.
    static Lists Read(const std::filesystem::path& file);
};

}  // namespace Game
