#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Game {

/// One row of the achievements screen: a goal on one of the counters, and what it pays.
struct AchievementScriptable {
    enum class Achievement {
        playHands,
        blackjackHearts,
        blackjackClubs,
        blackjackDiamonds,
        blackjackSpades,
        blackjackXtimes,
        win3handsSimultaneously,
        splitXtimes,
        winAfterDoubleDown,
        loseAfterDoubleDown,
        winAndLoseXtimesAfterDoubleDown,
        insuranceBet,
        win3handsInRow19_20_21,
        winAtAllTable,
        BreakPiggy,
        BuyIaps,
        Lose3HandsSimultaneously,
        LostHand21,
        ObtainXachievements,
        PlayHandsInRow,
        PlayTimeTotal,
        completeTutorialMission,
        completeXmissions,
        watchAds,
        spinBronzeLucky,
        spinSilverLucky,
        spinGoldLucky,
        ownRealEstate,
        fullUpgradeRealEstate
    };

    /// The tier within a kind; None for a kind with a single tier.
    enum class SaveIncrementalOrder { None, One, Two, Three, Four };

    enum class Reward { Chips, VipPoints };

    /// Terms. The title may hold "{0}" for IncrementalOrder, the description "{0}" for AmountToComplete.
    std::string Name, Description;
    /// Shown in the title, such as "II"; empty for a kind with a single tier.
    std::string IncrementalOrder;
    SaveIncrementalOrder CompletitionSaveAccordingOrder = SaveIncrementalOrder::None;
    Achievement AchievementType = Achievement::playHands;
    int32_t AmountToComplete = 1;
    Reward RewardType = Reward::Chips;
    int64_t RewardAmount = 0;
    /// Shown only once it can be claimed.
    bool Hiden = false;

    /// The rows of the game, as read at start.
    static inline std::vector<AchievementScriptable> Assets;

    /// Reads achievements.json of `folder` into Assets. Every saved record must have exactly one row.
    static void Read(const std::filesystem::path& folder);
    /// Its name in the data, which also names its badge.
    static std::string_view NameOf(Achievement kind);
};

}  // namespace Game
