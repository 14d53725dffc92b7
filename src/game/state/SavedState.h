#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/progression/AchievementScriptable.h"

namespace Game {

/// 100-nanosecond steps since the start of the year 1, UTC; 0 is "not set".
using UtcTicks = int64_t;

/// Everything that is kept from one run to the next.
struct SavedState {
    /// One tier of one achievement. Only the two flags are saved, under the record's place in the list.
    struct AchievementDetail {
        AchievementScriptable::Achievement achievement;
        AchievementScriptable::SaveIncrementalOrder incremantalOrder;
        /// Its reward has been claimed.
        bool CompletitionSave = false;
        /// The player has been told that it is complete.
        bool NotifyStatus = false;

        bool operator==(const AchievementDetail&) const = default;
    };

    using AchievementDetails = std::array<AchievementDetail, 61>;

    struct Key {
        std::string name;
        std::variant<int64_t*, int32_t*, bool*, std::string*> field;
    };

    /// Every key of the save with its field here: the one list that both saving and loading follow.
    std::vector<Key> Keys();
    static AchievementDetails AchievementRecords();
    bool operator==(const SavedState&) const = default;

    // Wallet and profile
    int64_t ChipsInGame = 0, VipPoints = 0, Hints = 0;
    /// What the table owes the player and has not paid into ChipsInGame yet: a bet before its cards, and all that
    /// is decided since. It is kept up to date with every frame's save, so that a game that dies in a round pays
    /// it on the next start as leaving would have.
    int64_t ChipsOnTable = 0;
    std::string PlayerName;
    int32_t PlayerAvatar = 0;
    /// Products granted so far.
    int32_t Payer = 0;

    // Settings
    bool Vibration = false, Sound = false, Music = false, Notification = false, AutoRepeatBet = false;
    /// An index into GameEconomy::ListOfStringLanguage.
    int32_t Language = 0;
    bool TermsAgreed = false;

    // House rules
    /// The rules pack is owned.
    bool RulesBlackjack = false;
    /// Blackjack pays 6 to 5.
    bool RulesPayout = false;
    /// The dealer stands on soft 17.
    bool RulesDealer = false;
    bool RulesSurrender = false, RulesDoubleAfterSplit = false;
    int32_t RulesNumberOfDecks = 0;
    /// In percent of the shoe.
    int32_t RulesReshuffleAfter = 0;

    // Missions
    /// Missions completed in each tier.
    int32_t LowMissionCounter = 0, MidMissionCounter = 0, HighMissionCounter = 0, TutorialMissionCounter = 0;
    /// The active mission's progress, by its type and tier.
    int32_t MC_HandsLow = 0, MC_HandsMid = 0, MC_HandsHigh = 0, MC_HandsTutorial = 0;
    int32_t MC_BetLow = 0, MC_BetMid = 0, MC_BetHigh = 0, MC_BetTutorial = 0;
    int32_t MC_WinLow = 0, MC_WinMid = 0, MC_WinHigh = 0, MC_WinTutorial = 0;
    int32_t MC_BlackjackLow = 0, MC_BlackjackMid = 0, MC_BlackjackHigh = 0, MC_BlackjackTutorial = 0;
    int32_t MC_PlayThreeHandsAtOnceLow = 0, MC_PlayThreeHandsAtOnceMid = 0, MC_PlayThreeHandsAtOnceHigh = 0,
            MC_PlayThreeHandsAtOnceTutorial = 0;
    int32_t MC_SplitLow = 0, MC_SplitMid = 0, MC_SplitHigh = 0, MC_SplitTutorial = 0;
    int32_t MC_SurrenderLow = 0, MC_SurrenderMid = 0, MC_SurrenderHigh = 0, MC_SurrenderTutorial = 0;
    int32_t MC_DoubleDownLow = 0, MC_DoubleDownMid = 0, MC_DoubleDownHigh = 0, MC_DoubleDownTutorial = 0;
    int32_t MC_BuyEstateLow = 0, MC_BuyEstateMid = 0, MC_BuyEstateHigh = 0, MC_BuyEstateTutorial = 0;

    // Achievements
    int32_t A_HandsPlayed = 0, A_BlackjackHearths = 0, A_BlackjackClubs = 0, A_BlackjackDiamonds = 0;
    int32_t A_BlackjackSpades = 0, A_Blackjack = 0, A_WinSimultaneously = 0, A_SplitCards = 0;
    int32_t A_WinAfterDouble = 0, A_LoseAfterDouble = 0, A_InsuranceBet = 0, A_WinHandsInRow_19_20_21 = 0;
    int32_t A_WinAtAllTable = 0, A_BreakPiggy = 0, A_BuyIaps = 0, A_LoseSimultaneously = 0;
    int32_t A_LoseWhileHave21 = 0, A_ObtainAchievements = 0, A_PlayHandInRow = 0, A_TotalTimeInHour = 0;
    int32_t A_CompleteTutorialMissions = 0, A_CompleteMissions = 0, A_AdsWatch = 0, A_BronzeLucky = 0;
    int32_t A_SilverLucky = 0, A_GoldLucky = 0, A_RealEstate = 0, A_RealEstateFullUpgrade = 0;
    /// Ticks of play not yet counted as a whole hour.
    int64_t AH_TotalTime = 0;
    /// The run of wins with 19, 20 and 21 so far; 0 where it has not got that far.
    std::array<int32_t, 3> AH_ListOfWinsInRow{};
    std::array<bool, 6> AH_ListOfWinAtAllTabel{};
    AchievementDetails ListOfAchievementCompletition = AchievementRecords();

    // Piggy bank
    int32_t PiggyCollectedAmount = 0, PiggyBreakCounter = 0, PiggyFreeOpenLeft = 0;

    // Lucky wheels and VIP
    int32_t GoldWheelFreeSpin = 0;
    UtcTicks resetLuckyWheelTicks = 0, resetLuckySilverTicks = 0, resetVipDateTicks = 0;
    /// VIP points, not levels, as the VIP popup last saw them.
    int32_t LastVipIndex = 0, CurrentVipIndex = 0;

    // Offers
    UtcTicks resetOutOfChipsTicks = 0, resetStarterPackTicks = 0, StarterPackForceOpen = 0;
    bool StarterPackSpawned = false, StarterPackExpired = false;
    UtcTicks resetGoldenPackTicks = 0, GoldenPackForceOpen = 0, GoldenPackCooldown = 0;
    bool GoldenPackSpawned = false, GoldenPackExpired = false;
    UtcTicks AccessPackLastBuyTicks = 0;
    int32_t MenuOpenedCounter = 0, CounterToHigherTablePack = 0, BlackjackCounterStarterPack = 0;

    // Rate-us prompt
    bool RateUs = false;
    int32_t BlackJackCountRateUs = 0, HandsCountRateUs = 0, RateUsShowCounter = 0;
    UtcTicks resetRateUsTicks = 0;

    // Tutorial
    bool TutorialLucky = false, TutorialRateUs = false;

    // Advertisements and attribution
    /// Interstitials are allowed.
    bool Ads = false;
    int32_t AdsCounter = 0, IntertitialAdsCount = 0, RewardedAdsCount = 0, AdWallIndex = 0;
    UtcTicks AdsRw = 0, AdsRwHint = 0, AdsIn = 0, AdWallTicks = 0, AdWallLastReset = 0;
    int32_t HandCounterAdjust = 0, WatchedAdCounterAdjust = 0;
};

}  // namespace Game
