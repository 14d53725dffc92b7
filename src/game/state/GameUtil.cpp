/*
 * Turns game rules into numbers, texts and chip lists, mainly by looking them up in fixed tables.
 * VIP questions go from points to a level index through GetIndexOfVipFromVipPoints, and that index
 * then selects a row in the table at hand. Questions about the current player read
 * SaveSystem::Instance without testing it, so it must exist before they are asked. The scene
 * helpers return null or do nothing where no manager is found.
 */
#include "game/state/GameUtil.h"

#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "game/shell/PopupController.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"

namespace Game::GameUtil {
namespace {

using namespace GameEconomy;

struct VipLevel {
    int64_t points;
    const char* term;
    int64_t adChips;
};

// Thresholds must rise from row to row, because the level search walks down from the last row and
// stops at the first one that is reached.
constexpr PerVipLevel<VipLevel> VipLevels{{
    {VipPointsBronze, "Vip.Bronze", AdsChipAmount},
    {VipPointsSilver, "Vip.Silver", AdsChipAmountSilver},
    {VipPointsGold, "Vip.Gold", AdsChipAmountGold},
    {VipPointsPlatinum, "Vip.Platinum", AdsChipAmountPlatinum},
    {VipPointsDiamond, "Vip.Diamond", AdsChipAmountDiamond},
    {VipPointsRedDiamond, "Vip.RedDiamond", AdsChipAmountRedDiamond},
}};

struct Stakes {
    const char* id = "";
    int64_t min = 0, max = 0;
};

Stakes StakesAt(int table) {
    constexpr std::array<Stakes, TableCount> tables{{
        {"London", MinBetLowTable, MaxBetLowTable},
        {"MonteCarlo", MinBetLowTable_MP, MaxBetLowTable_MP},
        {"LasVegas", MinBetMidTable, MaxBetMidTable},
        {"Reno", MinBetMidTable_MP, MaxBetMidTable_MP},
        {"Singapore", MinBetHighTable, MaxBetHighTable},
        {"Macau", MinBetHighTable_MP, MaxBetHighTable_MP},
    }};
    // The bounds test comes before the lookup; any other index yields the default Stakes, which
    // the three getters pass on as 0 or empty text.
    return table >= 0 && table < TableCount ? tables[table] : Stakes{};
}

int PlayersLevel() {
    return GetIndexOfVipFromVipPoints(SaveSystem::Instance->VipPoints);
}

// With "{0:N2}", 2,000 divides evenly and gives 2K, while 1,250,000 gives 1.25M. Negative numbers
// are below the first limit and so are written out in full.
std::string ShortNumber(int64_t number, std::string_view fractionPattern) {
    if (number < 1'000) return Format("{0:N0}", number);
    const auto [unit, suffix] = number < 1'000'000 ? std::pair{1'000, 'K'} : std::pair{1'000'000, 'M'};
    if (number % unit == 0) return Format("{0:N0}", number / unit) + suffix;
    // The cast comes before the division; integer division would lose the fraction that the
    // pattern shows.
    return Format(fractionPattern, static_cast<double>(number) / unit) + suffix;
}

}  // namespace

// Level 0 is the floor and its threshold is not tested, so zero or negative points still give a
// valid index.
int GetIndexOfVipFromVipPoints(int64_t vipPoints) {
    int level = VipLevelCount - 1;
    while (level > 0 && vipPoints < VipLevels[level].points) --level;
    return level;
}

std::string GetVipStringAccordingPoints(int64_t points) {
    return Translate(VipLevels[GetIndexOfVipFromVipPoints(points)].term);
}

int64_t GetVipPointsFromRank(int rank) {
    return rank >= 0 && rank < VipLevelCount ? VipLevels[rank].points : 0;
}

// The index is capped before the lookup: from level 5, min(6, 5) stays on the last row.
int64_t PointsForNextVip(int64_t currentVipPoints) {
    return VipLevels[std::min(GetIndexOfVipFromVipPoints(currentVipPoints) + 1, VipLevelCount - 1)].points;
}

int GetHowManyVipsIsBetween(int64_t lastVip, int64_t currentVip) {
    return std::abs(GetIndexOfVipFromVipPoints(currentVip) - GetIndexOfVipFromVipPoints(lastVip));
}

int64_t GetAdsRewardAccordingVip() {
    return VipLevels[PlayersLevel()].adChips;
}

int GetHintsRewardAccordingVip() {
    return ListOfHintsFromAds[PlayersLevel()];
}

// `vip` is a number of points, not a level. It matters once two breaks are behind the player;
// before that the cap is fixed.
int64_t GetPiggyCap(int64_t vip) {
    switch (SaveSystem::Instance->PiggyBreakCounter) {
        case 0: return PiggyCapFirstFreeBreak;
        case 1: return PiggyCapSecondFreeBreak;
        default: return ListOfPiggyCap[GetIndexOfVipFromVipPoints(vip)];
    }
}

// Just the first break has a fixed percentage here, whereas GetPiggyCap has fixed values for the
// first two.
int GetPercentilOfCashbackPiggy(int64_t vip) {
    if (SaveSystem::Instance->PiggyBreakCounter == 0) return PiggyCashbackPercentFirstFreeBreak;
    return ListOfCashbackpercent[GetIndexOfVipFromVipPoints(vip)];
}

int64_t GetMinBetAtTable(int IndexOfTable) {
    return StakesAt(IndexOfTable).min;
}

int64_t GetMaxBetOnTable(int TableNumber) {
    return StakesAt(TableNumber).max;
}

std::string GetIdOfTable(int TableNumber) {
    return StakesAt(TableNumber).id;
}

// Relies on the order of the rows in StakesAt, where the multiplayer tables hold the odd places.
bool IsMultiplayerTable(int TableNumber) {
    return TableNumber % 2 == 1;
}

float BlackjackPayout() {
    return SaveSystem::Instance->RulesPayout ? BlackjackPayout6to5 : BlackjackPayout3to2;
}

// Rounding the factor to whole hundredths removes float error, and multiplying before dividing
// keeps the cents until the end: 25 at 1.5 is 25 * 150 / 100 = 37.
int64_t BlackjackWinnings(int64_t stake, float factor) {
    return stake * std::lround(factor * 100) / 100;
}

std::string ThousandAndMilionToKM(int64_t number) {
    return ShortNumber(number, "{0:N2}");
}

std::string IntToTextShortCut(int64_t number) {
    return ShortNumber(number, "{0:N1}");
}

// Returns indexes into ChipValues, not values. Taking the largest first needs ChipValues in rising
// order; with values 1, 5 and 25, say, 31 gives 2, 1, 0. What is smaller than the smallest chip is
// left out.
std::vector<int> GetListOfChipsIndexModCal(int64_t ValueOfStackToShow) {
    std::vector<int> chips;
    for (int index = ChipValues.size() - 1; index >= 0; --index) {
        for (; ValueOfStackToShow >= ChipValues[index]; ValueOfStackToShow -= ChipValues[index]) chips.push_back(index);
    }
    return chips;
}

// Truncates toward zero: 3 to 4 gives 33, and 4 to 3 gives -25. The nudge follows the sign, and
// the clamp keeps the cast within the range of int.
int GetPercentageDif(float num1, float num2) {
    if (num1 == 0) return 0;
    // Prices are decimal: without the nudge, an exact 100 % could be truncated to 99.
    const double percent = (double{num2} - num1) * 100 / num1;
    return static_cast<int>(std::clamp(percent + std::copysign(1e-4, percent), -1e9, 1e9));
}

// The tag is built from the scene's name, as in "MenuManager", so scene names and tags must change
// together.
Object* GetSceneManager() {
    const SceneTree& scenes = App::Current().Scenes;
    const std::string& scene = scenes.ActiveName();
    const bool hasOne = scene == "Splash" || scene == "Menu" || scene == "Gameplay";
    return hasOne ? scenes.FindWithTag(scene + "Manager") : nullptr;
}

// The hints are saved before the timer is set, so they are kept even when there is no WorldTime.
void GrantHintsForAnAdvertisement() {
    if (SoundManager::Instance) SoundManager::Instance->Claim();
    SaveSystem& save = *SaveSystem::Instance;
    save.Hints += GetHintsRewardAccordingVip();
    save.Save();
    if (WorldTime::Instance) WorldTime::Instance->SetNewTimeHintdAd();
}

void AdNotReadyMessage() {
    const Object* manager = GetSceneManager();
    if (auto* popups = manager ? manager->Get<PopupController>() : nullptr) {
        popups->PopupNotEnoughtSpawn(Translate("Ad.NotReady"));
    }
}

Image& SetAlpha(Image& img, float alpha) {
    img.Tint.a = alpha;
    return img;
}

Color HexToColor(std::string_view hex) {
    // For empty text or nothing but '#', the search gives npos, and substr would throw on it; min
    // turns it into the end of the text.
    std::string digits(hex.substr(std::min(hex.find_first_not_of('#'), hex.size())));
    // Moves alpha from the front to the back: 80FF0000 becomes FF000080.
    if (digits.size() == 8) std::ranges::rotate(digits, digits.begin() + 2);
    if (const std::optional<Color> color = ParseColor(digits)) return *color;
    Log::Warning("Invalid color format. Hex color must be in the format #RRGGBB or #AARRGGBB.");
    return White;
}

}  // namespace Game::GameUtil
