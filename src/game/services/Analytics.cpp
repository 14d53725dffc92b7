/*
 * Turns what happens in play into named events with parameters and hands them to the SDK's
 * analytics manager. Plain events go through Send, while the balance, the VIP level and the
 * tutorial use the manager's own calls for them. The manager is looked up through Service at the
 * moment of each report, so one made before the service layer exists is dropped, not queued. The
 * hand counter works differently: it lives in the save and reports its milestones to Adjust.
 */
#include "game/services/Analytics.h"

#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "platform/Settings.h"
#include "sdk/AdjustManager.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Zelmor::Sdk::AnalyticsManager;
using Zelmor::Sdk::ZelmManager;
using Parameters = AnalyticsManager::Parameters;

AnalyticsManager* Service() {
    return ZelmManager::I ? &ZelmManager::I->Analytics() : nullptr;
}

void Send(std::string_view event, const Parameters& parameters) {
    if (AnalyticsManager* analytics = Service()) analytics->LogEvent(event, parameters);
}

// Makes an owned string, so that a parameter does not point into the caller's buffer as a
// string_view would.
std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

// The switch has no default, which lets a compiler warn about an enumerator without a name. The
// empty view after it is reached only by a value outside the enumeration.
std::string_view Analytics::NameOf(AdsPlacement placement) {
    switch (placement) {
        case AdsPlacement::MainMenu: return "MainMenu";
        case AdsPlacement::Mission: return "Mission";
        case AdsPlacement::Shop: return "Shop";
        case AdsPlacement::HintShop: return "HintShop";
        case AdsPlacement::Gameplay: return "Gameplay";
        case AdsPlacement::LuckyWheel: return "LuckyWheel";
        case AdsPlacement::HintBtnGameplay: return "HintBtnGameplay";
        case AdsPlacement::AdWallShop: return "AdWallShop";
        case AdsPlacement::OutOfChipsOffer: return "OutOfChipsOffer";
        case AdsPlacement::LeaveTableOffer: return "LeaveTableOffer";
    }
    return {};
}

std::string_view Analytics::NameOf(OfferOpenType type) {
    switch (type) {
        case OfferOpenType::OutOfChips: return "OutOfChips";
        case OfferOpenType::StarterPack: return "StarterPack";
        case OfferOpenType::GoldenPack: return "GoldenPack";
        case OfferOpenType::GameRulePack: return "GameRulePack";
        case OfferOpenType::AccessPack: return "AccessPack";
    }
    return {};
}

void Analytics::GameRound(std::string_view table, int64_t amount, bool win, int64_t profit) {
    Send("GameRound", {{"Table", Text(table)}, {"Amount", amount}, {"Win", win}, {"Profit", profit}});
}

void Analytics::HintUsed(std::string_view table) {
    Send("HintUsed", {{"Table", Text(table)}});
}

void Analytics::Missions(std::string_view type, int64_t levelCompleted, std::string_view condition) {
    Send("Mission", {{"Type", Text(type)}, {"LevelFinished", levelCompleted}, {"Condition", Text(condition)}});
}

void Analytics::PiggyBreak(std::string_view type, int64_t amount) {
    Send("PiggyBreak", {{"Type", Text(type)}, {"Amount", amount}});
}

void Analytics::Rate(std::string_view action) {
    Send("Rate", {{"Action", Text(action)}});
}

void Analytics::OfferOpen(OfferOpenType type, std::string_view location) {
    if (location != "Menu" && location != "Gameplay") return;
    Send("OfferOpen", {{"Type", Text(NameOf(type))}, {"Location", Text(location)}});
}

void Analytics::AccessPackOpen(std::string_view table, std::string_view calledFrom) {
    Send("AccessPackOpen", {{"Type", Text(table)}, {"Location", Text(calledFrom)}});
}

void Analytics::LuckySpin(std::string_view wheel, std::string_view winType, int64_t win) {
    Send("LuckySpin", {{"Wheel", Text(wheel)}, {"WinType", Text(winType)}, {"Win", win}});
}

void Analytics::CurrentBalance(int64_t chips, int64_t vipPoints) {
    if (AnalyticsManager* analytics = Service()) analytics->LogBalance({{"Chips", chips}, {"Vip", vipPoints}});
}

// The index worked out from the VIP points picks the name, so the order of the array must match
// the order of levels in GameUtil: index 0 sends Bronze and index 5 sends RedDiamond. An index
// outside 0 to 5 makes at() throw.
void Analytics::VipLevel() {
    static constexpr std::array<std::string_view, 6> levels{"Bronze",   "Silver",  "Gold",
                                                            "Platinum", "Diamond", "RedDiamond"};
    AnalyticsManager* analytics = Service();
    if (!analytics || !SaveSystem::Instance) return;
    analytics->SetUserProperty("VIPLevel",
                               levels.at(GameUtil::GetIndexOfVipFromVipPoints(SaveSystem::Instance->VipPoints)));
}

void Analytics::Tutorial(int step) {
    AnalyticsManager* analytics = Service();
    if (!analytics) return;
    switch (step) {
        case 0: return analytics->LogTutorialSkip();
        case -2: return analytics->LogTutorialFinish();
        case -1: return analytics->LogTutorialStart();
        // Any number not taken above is passed on unchanged, without a range check, so 3 is logged
        // as step 3.
        default: return analytics->LogTutorialStep(step);
    }
}

void Analytics::TrackHandsCountAdjust(int count) {
    SaveSystem* save = SaveSystem::Instance.Get();
    if (!save) return;
    // The total is compared for equality, so one call reports at most one milestone. With 99 hands
    // saved and a count of 1 the total is 100, and the token is looked up under
    // AttributionHands100Token; at 101 nothing is looked up.
    const int32_t total = save->HandCounterAdjust + count;
    const char* milestone = total == 500   ? "AttributionHands500Token"
                            : total == 100 ? "AttributionHands100Token"
                                           : nullptr;
    if (milestone && ZelmManager::I) {
        const std::string token = Services().settings.Get(milestone);
        if (token.empty())
            Log::Error("The setting {} is missing, so the milestone of {} hands is not sent", milestone, total);
        ZelmManager::I->AdjustManager().TrackCustomEvent(token);
    }
    // Written on every call that gets this far, not just at a milestone, or the next call would
    // add to the old total.
    save->HandCounterAdjust = total;
    save->Save();
}

}  // namespace Game
