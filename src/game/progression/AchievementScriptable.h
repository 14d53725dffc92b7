#pragma once

namespace Game {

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
};

}  // namespace Game
