#pragma once

#include "game/Prelude.h"

/// The rule questions that the whole game asks.
namespace Game::GameUtil {

// VIP levels run from 0, Bronze, to 5.

int GetIndexOfVipFromVipPoints(int64_t vipPoints);
std::string GetVipStringAccordingPoints(int64_t points);
/// 0 for a rank that does not exist.
int64_t GetVipPointsFromRank(int rank);
/// At the top level, that level's own threshold.
int64_t PointsForNextVip(int64_t currentVipPoints);
int GetHowManyVipsIsBetween(int64_t lastVip, int64_t currentVip);

int64_t GetAdsRewardAccordingVip();
int GetHintsRewardAccordingVip();
/// The hints that a rewarded advertisement earns, by the player's level; the next one may come five minutes on.
void GrantHintsForAnAdvertisement();
int64_t GetPiggyCap(int64_t vip);
int GetPercentilOfCashbackPiggy(int64_t vip);

// An index that names no table gives 0 or the empty text.

int64_t GetMinBetAtTable(int IndexOfTable);
int64_t GetMaxBetOnTable(int TableNumber);
std::string GetIdOfTable(int TableNumber);
bool IsMultiplayerTable(int TableNumber);

/// The factor of the house rule in force.
float BlackjackPayout();
/// `stake` times `factor`, which is read to the hundredth: exact, and then truncated.
int64_t BlackjackWinnings(int64_t stake, float factor);

/// 999, 2K, 1.50K, 1,000M.
std::string ThousandAndMilionToKM(int64_t number);
/// The same with one decimal: 1.5K.
std::string IntToTextShortCut(int64_t number);
/// The denominations of the chips that make up the amount, largest first.
std::vector<int> GetListOfChipsIndexModCal(int64_t ValueOfStackToShow);
/// By how many whole percent `num2` exceeds `num1`; 0 if that is 0.
int GetPercentageDif(float num1, float num2);

/// The object that carries the active scene's managers, or null.
Object* GetSceneManager();
void AdNotReadyMessage();
Image& SetAlpha(Image& img, float alpha);
/// "#RRGGBB" or "#AARRGGBB"; anything else is logged and gives white.
Color HexToColor(std::string_view hex);

}  // namespace Game::GameUtil
