#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// Every number that tunes the game.
namespace Game::GameEconomy {

inline constexpr int64_t ChipStartAmount = 10'000, HintsStartAmount = 10;

// Tables. Those ending in _MP, the odd ones, are shared with bots.

inline constexpr int TableCount = 6;
inline constexpr int64_t MinBetLowTable = 5, MaxBetLowTable = 2'000;
inline constexpr int64_t MinBetLowTable_MP = 1'000, MaxBetLowTable_MP = 20'000;
inline constexpr int64_t MinBetMidTable = 10'000, MaxBetMidTable = 200'000;
inline constexpr int64_t MinBetMidTable_MP = 50'000, MaxBetMidTable_MP = 1'000'000;
inline constexpr int64_t MinBetHighTable = 250'000, MaxBetHighTable = 5'000'000;
inline constexpr int64_t MinBetHighTable_MP = 1'000'000, MaxBetHighTable_MP = 1'000'000'000;

inline constexpr std::array<int64_t, 21> ChipValues{
    1,      5,      10,     25,      50,      100,     250,       500,       1'000,      2'500,     5'000,
    10'000, 25'000, 50'000, 100'000, 250'000, 500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000};

inline constexpr float BlackjackPayout3to2 = 1.5f, BlackjackPayout6to5 = 1.2f;
inline constexpr std::array DeckCounts{1, 2, 4, 6, 8};
inline constexpr int DefaultNumberOfDecks = 8, DefaultReshuffleAfter = 40;
/// Seconds.
inline constexpr float MultiplayerTimer = 10, BotReactionTimeMin = 1;

// VIP levels, from Bronze to RedDiamond.

inline constexpr int VipLevelCount = 6;
template <class T>
using PerVipLevel = std::array<T, VipLevelCount>;

inline constexpr int64_t VipPointsBronze = 0, VipPointsSilver = 1'500, VipPointsGold = 5'000;
inline constexpr int64_t VipPointsPlatinum = 15'000, VipPointsDiamond = 45'000, VipPointsRedDiamond = 100'000;

inline constexpr PerVipLevel<int64_t> ListOfPiggyCap{2'500'000,  5'000'000,  7'500'000,
                                                     10'000'000, 12'500'000, 15'000'000};
inline constexpr PerVipLevel<int> ListOfCashbackpercent{20, 30, 40, 55, 75, 100};
/// Percent.
inline constexpr PerVipLevel<int> ListOfBonusChipOnPurchase{0, 5, 10, 20, 30, 40};
inline constexpr PerVipLevel<float> ListOfMissionsMultiplier{1, 1.25f, 1.5f, 2, 4, 10};
/// These two are shown on the VIP cards, and used nowhere else.
inline constexpr PerVipLevel<int> ListOfRewardedAdsMultiplier{0, 2, 3, 4, 8, 20};
inline constexpr PerVipLevel<int64_t> ListOfDailyRent{0, 25'000, 50'000, 100'000, 250'000, 1'000'000};

// Advertisements

inline constexpr PerVipLevel<int> ListOfHintsFromAds{10, 15, 20, 25, 30, 35};
inline constexpr int64_t AdsChipAmount = 2'500, AdsChipAmountSilver = 5'000, AdsChipAmountGold = 7'500;
inline constexpr int64_t AdsChipAmountPlatinum = 10'000, AdsChipAmountDiamond = 20'000,
                         AdsChipAmountRedDiamond = 50'000;
inline constexpr int64_t InterstitialAdsChipBonus = 250;

/// By level, then by slot.
inline constexpr PerVipLevel<std::array<int64_t, 5>> ListOfAdWallRewards{{
    {5'000, 1'000, 3'000, 2'000, 15'000},
    {10'000, 2'000, 6'000, 4'000, 30'000},
    {15'000, 3'000, 9'000, 6'000, 45'000},
    {20'000, 4'000, 12'000, 8'000, 60'000},
    {40'000, 8'000, 24'000, 16'000, 120'000},
    {100'000, 20'000, 60'000, 40'000, 300'000},
}};
/// Calendar days, UTC.
inline constexpr int AdWallResetInterval = 1;

// The piggy bank before its first two breaks

inline constexpr int64_t PiggyCapFirstFreeBreak = 25'000, PiggyCapSecondFreeBreak = 250'000;
inline constexpr int PiggyCashbackPercentFirstFreeBreak = 100;

// Products

inline constexpr int64_t ShopOffer1Chips = 1'000'000, ShopOffer1Vip = 100;
inline constexpr int64_t ShopOffer2Chips = 2'500'000, ShopOffer2Vip = 250;
inline constexpr int64_t ShopOffer3Chips = 7'500'000, ShopOffer3Vip = 750;
inline constexpr int64_t ShopOffer4Chips = 15'000'000, ShopOffer4Vip = 1'500;
inline constexpr int64_t ShopOffer5Chips = 30'000'000, ShopOffer5Vip = 3'000;
inline constexpr int64_t ShopOffer6Chips = 75'000'000, ShopOffer6Vip = 7'500;
inline constexpr int64_t ShopOffer7Chips = 200'000'000, ShopOffer7Vip = 20'000;
inline constexpr int64_t ShopOffer8Chips = 10'000'000, ShopOffer8Vip = 1'000;
/// What the starter and golden packs add to the balance.
inline constexpr int64_t StarterPackChips = 250'000, GoldenPackChips = 250'000;
inline constexpr int64_t AccessPackChip = 6'000'000, AccessPackVip = 600;
inline constexpr std::array<int64_t, 3> ListOfVipBundlePackAmount{6'000, 15'000, 40'000};
inline constexpr int GoldLuckyBundleAmount = 7;

// Lucky wheels. Chances are percent. Silver segment 4 and gold segments 0 and 4 pay VIP points, the others chips.

template <class T>
using PerSegment = std::array<T, 8>;

inline constexpr PerSegment<float> ListOfWinningChanceWheelBronze{1, 15, 5, 5, 2.5f, 45.5f, 25, 1};
inline constexpr PerSegment<float> ListOfWinningChanceWheelSilver{1, 15, 5, 5, 2.5f, 45.5f, 25, 1};
inline constexpr PerSegment<float> ListOfWinningChanceWheelGold{1, 25, 15, 2.5f, 5, 5, 1, 45.5f};
inline constexpr PerSegment<int64_t> ListOfWinAmountBronzeWheel{25'000, 500, 5'000, 250, 10'000, 1'000, 2'500, 100};
inline constexpr PerSegment<int64_t> ListOfWinAmountSilverWheel{100'000, 2'500, 25'000, 1'000, 100, 5'000, 10'000, 250};
inline constexpr PerSegment<int64_t> ListOfWinAmountGoldWheel{5'000, 1'000'000, 250'000,    5'000'000,
                                                              1'500, 100'000,   10'000'000, 500'000};
inline constexpr int BronzeLuckyTimerHours = 4, SilverLuckyTimerMinutes = 15;

// Offers and prompts

/// Hours.
inline constexpr float OutOfChipsOpenIn = 5;
inline constexpr int StarterPackMinutes = 2'880, GoldenPackMinutes = 1'440;
inline constexpr float ForceOpenStarterPackSeconds = 120, ForceOpenGoldenPackSeconds = 120;
/// Hours, on top of GoldenPackMinutes.
inline constexpr int GoldenPackCooldown = 168;
inline constexpr int StarterPackOpenOnMenuCount = 2;
inline constexpr int64_t ChipAmountNeedToResetGoldenPackSpawn = 1'000;
/// Bets refused as too high before a higher table is offered.
inline constexpr int ToHigherTablePackCounter = 6;
/// Blackjacks before the first rate-us prompt, blackjacks before a later one, and minutes of rest after one.
inline constexpr std::array RateUsOpen{1, 5, 60};

/// The saved language is an index into this.
inline constexpr std::array<std::string_view, 9> ListOfStringLanguage{
    "English", "Slovak", "German", "Portuguese (Brazil)", "French", "Italian", "Spanish", "Turkish", "Russian"};

}  // namespace Game::GameEconomy
