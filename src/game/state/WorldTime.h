#pragma once

#include "game/Prelude.h"
#include "game/state/SavedState.h"

namespace Game {

/// Trusted time: whether the device's clock has been confirmed by the time service since the game last came to
/// the front. Timed features act on their saved moments only while it holds, and show ErrorType otherwise.
/// It also sets those moments, runs the 30-day VIP period, and counts the time played. One lives for the whole run.
class WorldTime : public Component {
public:
    static inline Ref<WorldTime> Instance;
    /// The VIP period, and how far ahead the moments of the ad wall and the hint advertisement are set.
    static constexpr int VipPeriodHours = 720, AdWallMinutes = 1'440, HintAdMinutes = 5;
    /// Free-chips advertisements are two minutes apart, and after every fifth an hour.
    static constexpr int RewardedAdMinutes = 2, RewardedAdLongMinutes = 60, RewardedAdsBeforeLongPause = 5;

    bool SystemTimeEqualsServeTime = false;
    /// Whether the device's clock has been confirmed; never before the one WorldTime exists.
    static bool Trusted() { return Instance && Instance->SystemTimeEqualsServeTime; }
    /// The device's clock now, as the saved moments are kept.
    static UtcTicks NowTicks();
    /// What a timed feature shows while time is not trusted: that the check is under way, or that it failed.
    std::string ErrorType;

    /// Asks the time service whether the device's clock is right, and trusts it if so.
    Routine CheckIfSystemDateAndServerDateEquals();

    // Each setter moves its saved moment to now and the feature's delay, and saves. Those marked "trusted only"
    // do nothing at all without trusted time; the others take the device's clock as it is.

    /// The end of the VIP period. Trusted only, unless `resetWithAnyIAP`: a purchase always starts a new period.
    void GetVipResetDate(bool resetWithAnyIAP);
    void GetLuckyWheelResetDate();
    void GetLuckySilverResetDate();
    /// Trusted only.
    void GetOutOfChipsResetDate();
    /// Trusted only.
    void GetRateUsResetDate();
    /// Trusted only.
    void GetStarterPackResetDate();
    void ForceOpenStarterPackAfterTime();
    /// Trusted only.
    void GetGoldenPackResetDate();
    void ForceOpenGoldenPackAfterTime();
    void GoldenPackCooldown();
    void SetNewTimeAdWall();
    void SetNewTimeHintdAd();
    /// The lock of the free-chips advertisements: short, and long after every fifth.
    void SetNewTimeRewardedAd();

    /// At the end of a trusted VIP period: one level's worth of VIP points goes, the piggy bank shrinks to its
    /// new cap, and a new period begins.
    void CheckIfVipDateValid();
    void ResetVipPoints();
    void ResetPiggyAmount();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    /// Sets `field` to now and `delay`, and saves.
    void SetMoment(UtcTicks& field, std::chrono::seconds delay, const char* logLine = nullptr) const;
    void SetErrorType(const char* term);
    void CountPlayTime();

    UtcTicks StartGameTicks = 0;
    const char* errorTerm = nullptr;
    /// A check that began before the last pause no longer counts.
    int pauses = 0;
};

}  // namespace Game
