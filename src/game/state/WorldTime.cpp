/*
 * Tracks whether the device's time can be trusted, and stores the moments at which offers, wheels,
 * advertisements and VIP periods fall due. A check runs at the start and after each resume; a
 * pause withdraws trust and banks the time played. Most setters go through SetMoment, which writes
 * now plus a delay into a save field and saves. Some of them do nothing until trust is
 * established, while others accept the device's clock. SaveSystem must exist before these methods
 * are used.
 */
#include "game/state/WorldTime.h"

#include "game/progression/AchievementsManager.h"
#include "game/progression/VipManager.h"
#include "game/services/Analytics.h"
#include "game/shell/NotificationManager.h"
#include "game/shell/Profile.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/Persistent.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "platform/Clock.h"
#include "platform/Connectivity.h"
#include "sdk/Ticks.h"
#include "sdk/TimeManager.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

namespace Ticks = Zelmor::Sdk::Ticks;
using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
using Zelmor::Sdk::ZelmManager;

constexpr float ConnectivityRefreshDelay = 0.4f;

// Dereferences without a test; OnApplicationPause, which the system may trigger at any time,
// checks the instance first.
SaveSystem& Save() {
    return *SaveSystem::Instance;
}

// Gives null in any other scene, so callers can refresh a screen if it is there and skip it
// otherwise.
template <class T>
T* OnSceneManager(std::string_view scene) {
    if (App::Current().Scenes.ActiveName() != scene) return nullptr;
    Object* manager = GameUtil::GetSceneManager();
    return manager ? manager->Get<T>() : nullptr;
}

}  // namespace

void WorldTime::OnCreate() {
    // A rejected copy must leave before it subscribes, as its object is being destroyed.
    if (!BecomeInstance(Instance, *this)) return;
    App::Current().Localisation.LanguageChanged.Add(this, [this] {
        if (errorTerm) ErrorType = Translate(errorTerm);
    });
}

void WorldTime::OnStart() {
    Start(CheckIfSystemDateAndServerDateEquals());
    After(ConnectivityRefreshDelay, [] { Services().connectivity.Refresh(); });
}

void WorldTime::OnDestroy() {
    App::Current().Localisation.LanguageChanged.Remove(this);
}

void WorldTime::SetErrorType(const char* term) {
    // The term is kept beside the text so that the LanguageChanged handler can translate it again.
    errorTerm = term;
    ErrorType = Translate(term);
}

UtcTicks WorldTime::NowTicks() {
    return Ticks::From(Services().clock.UtcNow());
}

// Begins by withdrawing trust, so nothing that needs it runs while the answer is pending. The
// error reads as a server problem during the wait and as a connection problem if the check fails.
Routine WorldTime::CheckIfSystemDateAndServerDateEquals() {
    SystemTimeEqualsServeTime = false;
    SetErrorType("ErrorType.Server");
    // Remembers the number of pauses so that an answer arriving after a later pause can be
    // recognised and dropped; the resume starts its own check.
    const int since = pauses;
    if (ZelmManager::I) {
        Routine check = ZelmManager::I->TimeManager().ValidateTime({});
        co_await std::move(check);
    }
    if (since != pauses) co_return;
    // The manager is tested again because the wait may have spanned several frames.
    if (!ZelmManager::I || !ZelmManager::I->TimeManager().IsDeviceTimeValid()) {
        SystemTimeEqualsServeTime = false;
        SetErrorType("ErrorType.Connection");
        co_return;
    }
    SystemTimeEqualsServeTime = true;
    // Trust has to be set first, since GetVipResetDate(false) returns without it. A first date
    // lies in the future, so the check that follows leaves it alone.
    if (Save().resetVipDateTicks == 0) GetVipResetDate(false);
    CheckIfVipDateValid();
}

void WorldTime::OnApplicationPause(bool paused) {
    if (!SaveSystem::Instance) return;
    SaveSystem& save = Save();
    if (paused) {
        // Before trust goes, so that the interval that ends counts as it was played.
        CountPlayTime();
        SystemTimeEqualsServeTime = false;
        // Makes any check that is still waiting out of date; otherwise it could restore trust
        // during the pause.
        ++pauses;
        Analytics::CurrentBalance(save.ChipsInGame, save.VipPoints);
        if (save.Notification && NotificationManager::Instance) NotificationManager::Instance->CreateNotifications();
        return;
    }
    Analytics::CurrentBalance(save.ChipsInGame, save.VipPoints);
    Start(CheckIfSystemDateAndServerDateEquals());
    Services().connectivity.Refresh();
    StartGameTicks = NowTicks();
    if (save.Notification && NotificationManager::Instance) NotificationManager::Instance->RemoveAllNotifications();
}

// Adds the time since StartGameTicks to a running total and hands over whole hours. With 50
// minutes banked and 25 new ones, the total is 75: one hour is counted and 15 minutes stay.
// StartGameTicks is not moved here, so a second call in the same interval would add that time
// again.
void WorldTime::CountPlayTime() {
    if (!SystemTimeEqualsServeTime || !Ticks::IsRepresentable(StartGameTicks)) return;
    const UtcTicks length = NowTicks() - StartGameTicks;
    // A clock that was set back gives a negative length; the interval is dropped and the total
    // stays as it was.
    if (length < 0) return Log::Error("Problem pri world time achievementoch");
    SaveSystem& save = Save();
    Log::Info("Achievement Session Time (count from OnAppPause) {} s", length / Ticks::PerSecond);
    // Saved before the hours are handed over, so that the time is kept even in a scene without an
    // AchievementsManager.
    save.AH_TotalTime += length;
    save.Save();
    Log::Info("Achievement Total Time {} s", save.AH_TotalTime / Ticks::PerSecond);

    const int64_t wholeHours = save.AH_TotalTime / Ticks::PerHour;
    if (wholeHours == 0) return;
    const Object* manager = GameUtil::GetSceneManager();
    auto* achievements = manager ? manager->Get<AchievementsManager>() : nullptr;
    // The hours leave the total only where they are counted.
    if (!achievements) return;
    achievements->AddToAchievements({.totalTimeInHour = static_cast<int>(std::min<int64_t>(wholeHours, INT32_MAX))});
    save.AH_TotalTime -= wholeHours * Ticks::PerHour;
    save.Save();
}

// `field` refers to a member of the save, and hours or minutes convert to seconds on the way in.
// Five minutes are 300 seconds, or 3,000,000,000 ticks. The Save also stores whatever else the
// caller has changed.
void WorldTime::SetMoment(UtcTicks& field, std::chrono::seconds delay, const char* logLine) const {
    field = NowTicks() + delay.count() * Ticks::PerSecond;
    Save().Save();
    if (logLine) Log::Info("{}", logLine);
}

void WorldTime::GetVipResetDate(bool resetWithAnyIAP) {
    // True starts a new period even while time is not trusted, replacing the date that was set.
    if (!resetWithAnyIAP && !SystemTimeEqualsServeTime) return;
    SetMoment(Save().resetVipDateTicks, hours(VipPeriodHours), "Nastaveny novy reste vip date");
    if (Profile* profile = OnSceneManager<Profile>("Menu")) profile->SetChipsAndVip(false, false);
}

// The device's clock serves while time is not trusted, or a lapse of trust would leave the wheel free.
void WorldTime::GetLuckyWheelResetDate() {
    SetMoment(Save().resetLuckyWheelTicks, hours(GameEconomy::BronzeLuckyTimerHours),
              "Nastaveny novy lucky wheel reset date BRONZE ");
}

void WorldTime::GetLuckySilverResetDate() {
    SetMoment(Save().resetLuckySilverTicks, minutes(GameEconomy::SilverLuckyTimerMinutes),
              "Nastaveny novy lucky wheel reset date Silver ");
}

void WorldTime::GetOutOfChipsResetDate() {
    if (!SystemTimeEqualsServeTime) return;
    // The constant is in hours and may have a fraction, so it is converted to seconds first: 0.5
    // becomes 1,800.
    SetMoment(Save().resetOutOfChipsTicks, seconds(std::llround(GameEconomy::OutOfChipsOpenIn * 3'600)),
              "Nastaveny novy out of chips reset date");
}

void WorldTime::GetRateUsResetDate() {
    if (!SystemTimeEqualsServeTime) return;
    SetMoment(Save().resetRateUsTicks, minutes(GameEconomy::RateUsOpen[2]), "Nastaveny novy rate us reset date");
}

void WorldTime::GetStarterPackResetDate() {
    if (!SystemTimeEqualsServeTime) return;
    SetMoment(Save().resetStarterPackTicks, minutes(GameEconomy::StarterPackMinutes),
              "Nastaveny novy starter pack reset date");
}

void WorldTime::ForceOpenStarterPackAfterTime() {
    SetMoment(Save().StarterPackForceOpen, seconds(std::llround(GameEconomy::ForceOpenStarterPackSeconds)));
}

void WorldTime::GetGoldenPackResetDate() {
    if (!SystemTimeEqualsServeTime) return;
    SetMoment(Save().resetGoldenPackTicks, minutes(GameEconomy::GoldenPackMinutes),
              "Nastaveny novy golden pack reset date");
}

void WorldTime::ForceOpenGoldenPackAfterTime() {
    SetMoment(Save().GoldenPackForceOpen, seconds(std::llround(GameEconomy::ForceOpenGoldenPackSeconds)));
}

void WorldTime::GoldenPackCooldown() {
    // The pause is counted from now and so includes the pack's own running time, in whole hours:
    // 120 minutes add 2.
    SetMoment(Save().GoldenPackCooldown, hours(GameEconomy::GoldenPackCooldown + GameEconomy::GoldenPackMinutes / 60));
}

void WorldTime::SetNewTimeAdWall() {
    SetMoment(Save().AdWallTicks, minutes(AdWallMinutes), "Nastaveny novy AdWall cas");
}

void WorldTime::SetNewTimeHintdAd() {
    SetMoment(Save().AdsRwHint, minutes(HintAdMinutes), "Nastaveny novy hint ad date");
}

void WorldTime::SetNewTimeRewardedAd() {
    SaveSystem& save = Save();
    // With a limit of 3, the first two advertisements get the short wait, and the third gets the
    // long one and restarts the count. SetMoment saves the counter along with the date.
    const bool longPause = ++save.RewardedAdsCount >= RewardedAdsBeforeLongPause;
    if (longPause) save.RewardedAdsCount = 0;
    SetMoment(save.AdsRw, minutes(longPause ? RewardedAdLongMinutes : RewardedAdMinutes),
              "Nastaveny novy free chips date");
}

void WorldTime::CheckIfVipDateValid() {
    const UtcTicks end = Save().resetVipDateTicks;
    // 0 means that no date is set, and a date equal to now has expired. The next one is counted
    // from now, so several missed periods lead to one reset.
    if (end == 0 || !SystemTimeEqualsServeTime || end > NowTicks()) return;
    ResetVipPoints();
    GetVipResetDate(false);
    // Comes last because the cap depends on the VIP points that are left after the reset.
    ResetPiggyAmount();
}

void WorldTime::ResetVipPoints() {
    SaveSystem& save = Save();
    // Takes off the threshold of the level reached and keeps the surplus: if that threshold were
    // 1,000, 1,300 points would become 300. The caller's next steps save the result.
    save.VipPoints -= GameUtil::GetVipPointsFromRank(GameUtil::GetIndexOfVipFromVipPoints(save.VipPoints));
    if (auto* vip = OnSceneManager<VipManager>("Menu"); vip && vip->VIPContainer && vip->VIPContainer->IsActive()) {
        vip->SetVipScreen(false);
    }
    if (const auto* dealer = OnSceneManager<Dealer>("Gameplay")) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat) seat->SetVipImage();
        }
    }
}

void WorldTime::ResetPiggyAmount() {
    SaveSystem& save = Save();
    const int64_t cap = GameUtil::GetPiggyCap(save.VipPoints);
    // The cast cannot overflow, because the cap is below an amount that is itself an int32_t.
    if (save.PiggyCollectedAmount > cap) save.PiggyCollectedAmount = static_cast<int32_t>(cap);
    save.Save();
}

}  // namespace Game
