/*
 * Runs interstitials, rewarded advertisements and the banner on top of an ad network. The
 * network's reports only set marks in Triggers, and OnUpdate later acts on them, in an order of
 * its own, so game code is never called from inside a report. Init stores the settings and starts
 * the network; once it reports ready, OnReady sets privacy, loads the first advertisements and
 * sets IsInitialized, which the load and show methods wait for. Counters kept in the preferences
 * choose the pause between interstitials and the rewarded milestones. A failed load is tried again
 * after a growing delay.
 */
#include "sdk/AdsManager.h"

#include <algorithm>

#include "engine/App.h"
#include "platform/Clock.h"
#include "platform/Store.h"
#include "sdk/AdjustManager.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/FirebaseManager.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

/// What the network has reported and the game has yet to act on.
struct AdsManager::Triggers {
    // The flags merge repeated reports between two updates into one. Load failures are counted
    // instead, because each of them starts its own retry.
    struct OfKind {
        bool loaded = false, displayFailed = false, hidden = false;
        int loadFailures = 0;
    };

    bool ready = false;
    bool interShown = false, rewardedShown = false, rewardReceived = false;
    bool bannerExpanded = false, bannerCollapsed = false;
    OfKind interstitial, rewarded;
    std::vector<Platform::AdNetwork::Impression> revenue;

    // Returns null for the banner, which has no such marks, so the reports check the result before
    // using it.
    OfKind* Of(Kind kind) {
        return kind == Kind::Interstitial ? &interstitial : kind == Kind::Rewarded ? &rewarded : nullptr;
    }
};

AdsManager::AdsManager(Engine::Component& host, AnalyticsManager& analytics, AdjustManager& adjust,
                       FirebaseManager& firebase)
    : host(host), analytics(analytics), adjust(adjust), firebase(firebase), triggers(std::make_shared<Triggers>()) {}

// Lets go of the only lasting reference to the triggers. A report that arrives afterwards finds
// nothing to lock and is dropped.
AdsManager::~AdsManager() = default;

void AdsManager::Init(Mode givenMode, std::string sdkKey, std::vector<InterstialTimes> rows,
                      std::string interstitialUnitId, std::string rewardedUnitId, std::string bannerUnitId,
                      int position, std::vector<float> bannerBackgroundColor, IAdsExtension* adsExtension,
                      std::function<void()> initCallback) {
    // IsInitialized is set only once the network is ready, so `started` is what stops a second
    // call in the meantime.
    if (IsInitialized || started) return;
    started = true;
    mode = givenMode;
    SDK_KEY = std::move(sdkKey);
    interstitalTimes = std::move(rows);
    UNIT_ID_INTERSTITAL = std::move(interstitialUnitId);
    UNIT_ID_REWARDED = std::move(rewardedUnitId);
    UNIT_ID_BANNER = std::move(bannerUnitId);
    bannerPosition = position;
    bannerBgColor = std::move(bannerBackgroundColor);
    extension = adsExtension;
    InitCallback = std::move(initCallback);
    // The pause is counted from here, so the first interstitial has to wait for it as well.
    interstitialStartTimestamp = Now();

    const Platform::Store& preferences = Engine::Services().preferences;
    interstitalCounter = preferences.Get<int32_t>(KEY_INTER_COUNTER, 0);
    rewardedCounter = preferences.Get<int32_t>(KEY_REWARDED_COUNTER, 0);
    // Needs both the rows and the stored interstitial count, so it comes after they are set.
    SetInterstitialTimer();
    *triggers = {};

    if (!Network) {
        ZelmManager::LogVerbose("There is no ad network, so there are no advertisements");
        // Without a network the next OnUpdate still runs OnReady, so the callback is called and
        // start-up goes on.
        triggers->ready = true;
        return;
    }
    // The reports hold the triggers alone, so a network that outlives this reports into nothing.
    const std::weak_ptr<Triggers> into = triggers;
    // Wraps a change to the marks into a report handler that takes whatever arguments the network
    // passes. The lock keeps the marks alive while the change runs.
    const auto mark = [into](auto change) {
        return [into, change](auto&&... report) {
            if (const std::shared_ptr<Triggers> marks = into.lock()) change(*marks, report...);
        };
    };
    Platform::AdNetwork::Reports reports{
        .ready = mark([](Triggers& marks) { marks.ready = true; }),
        .loaded = mark([](Triggers& marks, Kind kind) {
            if (Triggers::OfKind* of = marks.Of(kind)) of->loaded = true;
        }),
        .loadFailed = mark([](Triggers& marks, Kind kind) {
            if (Triggers::OfKind* of = marks.Of(kind)) ++of->loadFailures;
        }),
        .displayed = mark([](Triggers& marks, Kind kind) {
            if (kind == Kind::Interstitial) marks.interShown = true;
            if (kind == Kind::Rewarded) marks.rewardedShown = true;
        }),
        .displayFailed = mark([](Triggers& marks, Kind kind) {
            if (Triggers::OfKind* of = marks.Of(kind)) of->displayFailed = true;
        }),
        .clicked = [](Kind) {},
        .hidden = mark([](Triggers& marks, Kind kind) {
            if (Triggers::OfKind* of = marks.Of(kind)) of->hidden = true;
        }),
        .rewardReceived = mark([](Triggers& marks) { marks.rewardReceived = true; }),
        .bannerExpanded = mark([](Triggers& marks) { marks.bannerExpanded = true; }),
        .bannerCollapsed = mark([](Triggers& marks) { marks.bannerCollapsed = true; }),
        .revenuePaid = mark([](Triggers& marks, Kind, const Platform::AdNetwork::Impression& impression) {
            // Each impression is kept, not just a flag, since every one carries its own revenue.
            marks.revenue.push_back(impression);
        }),
    };
    // Comes last, so that a report made during this very call lands in marks that are already
    // cleared.
    Network->Initialise(SDK_KEY, std::move(reports));
}

void AdsManager::OnReady() {
    triggers->ready = false;
    // Runs before IsInitialized is set, so an advertisement asked for inside the callback is not
    // shown yet.
    if (InitCallback) InitCallback();
    if (Network) {
        // The social network's audience network follows the player's answer to its provider, where it is known.
        constexpr int socialAudienceProvider = 89;
        // With no known answer the options are left alone. A consent passes an empty list, a
        // refusal passes LDU.
        if (const std::optional<bool> consent = Network->ProviderConsent(socialAudienceProvider)) {
            Network->SetDataProcessingOptions(*consent ? std::vector<std::string>{} : std::vector<std::string>{"LDU"},
                                              0, 0);
        }
        // Privacy is set before the first load below, so that every request is made under it.
        Network->SetPrivacy(true, false, false);
        for (const Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::Banner}) {
            // A kind without a unit id is left out altogether.
            if (!UnitOf(kind).empty()) SetUp(kind);
        }
    }
    IsInitialized = true;
}

void AdsManager::SetUp(Kind kind) {
    if (kind == Kind::Banner) return Network->CreateBanner(UNIT_ID_BANNER, bannerPosition, bannerBgColor);
    Network->Load(kind, UnitOf(kind));
}

const std::string& AdsManager::UnitOf(Kind kind) const {
    return kind == Kind::Interstitial ? UNIT_ID_INTERSTITAL
           : kind == Kind::Rewarded   ? UNIT_ID_REWARDED
                                      : UNIT_ID_BANNER;
}

std::chrono::system_clock::time_point AdsManager::Now() const {
    return Engine::Services().clock.UtcNow();
}

// Returns whether the advertisement was started. If not, the callback is dropped without a call,
// so the caller must act on the result. Otherwise it is kept until OnUpdate handles the reward, or
// until the next rewarded advertisement replaces it.
bool AdsManager::ShowRewardedAd(std::string_view placement, std::function<void()> callback) {
    const bool ready = IsRewardedReady();
    if (ready) {
        callbackRewarded = std::move(callback);
        analytics.LogRewarded(placement);
        Network->Show(Kind::Rewarded, UNIT_ID_REWARDED);
    }
    return ready;
}

bool AdsManager::IsRewardedReady() const {
    return IsInitialized && Network && !UNIT_ID_REWARDED.empty() && Network->IsLoaded(Kind::Rewarded, UNIT_ID_REWARDED);
}

void AdsManager::LoadRewardedAd() {
    if (IsInitialized && Network && !UNIT_ID_REWARDED.empty()) Network->Load(Kind::Rewarded, UNIT_ID_REWARDED);
}

void AdsManager::ShowInterstitial(std::string_view placement, std::function<void()> callback) {
    // The callback is not called in this case, so a caller that must go on either way has to ask
    // CanShowInterstitial first.
    if (!CanShowInterstitial()) return;
    callbackInterstital = std::move(callback);
    analytics.LogInterstitial(placement);
    Network->Show(Kind::Interstitial, UNIT_ID_INTERSTITAL);
    interstitialStartTimestamp = Now();
}

// In test mode with sandbox testing on, only a loaded advertisement is needed. Otherwise the
// extension must be there and agree, and the pause must be over: with a timer of 60 seconds, 59
// are too few and 60 are enough.
bool AdsManager::CanShowInterstitial() {
    const bool loaded = IsInitialized && Network && !UNIT_ID_INTERSTITAL.empty() &&
                        Network->IsLoaded(Kind::Interstitial, UNIT_ID_INTERSTITAL);
    if (mode == Mode::Test && ZelmManager::I && ZelmManager::I->IsInterstitalSandboxTesting()) return loaded;
    if (!extension || !extension->CanShowInterstitial()) return false;
    interstitialTime = Now() - interstitialStartTimestamp;
    if (interstitialTime < std::chrono::seconds(currentInterTimer)) return false;
    return loaded;
}

void AdsManager::LoadInterstitial() {
    if (IsInitialized && Network && !UNIT_ID_INTERSTITAL.empty()) {
        Network->Load(Kind::Interstitial, UNIT_ID_INTERSTITAL);
    }
}

void AdsManager::ShowBanner() {
    if (IsInitialized && Network && !UNIT_ID_BANNER.empty() && extension && extension->CanShowBanner()) {
        Network->Show(Kind::Banner, UNIT_ID_BANNER);
    }
}

void AdsManager::HideBanner() {
    if (Network && !UNIT_ID_BANNER.empty()) Network->HideBanner(UNIT_ID_BANNER);
}

float AdsManager::GetBannerHeight() const {
    return Network ? Network->AdaptiveBannerHeight() : 0;
}

bool AdsManager::ShouldShowGDPRSettingButton() const {
    return Network && Network->IsInGdprRegion();
}

void AdsManager::ShowGDPRSettingButton(std::function<void(bool)> callback) {
    if (Network) return Network->ShowConsentDialog(std::move(callback));
    // Answers at once when there is no network, so the caller is not left waiting.
    if (callback) callback(false);
}

void AdsManager::ShowMediationDebugger() {
    if (Network) Network->ShowMediationDebugger();
}

// Takes the first row whose range holds the count. The upper end is excluded and -1 means no end:
// with rows 0 to 3 and 3 to -1, a count of 3 takes the second. If no row fits, the timer keeps its
// value.
void AdsManager::SetInterstitialTimer() {
    const auto row = std::ranges::find_if(interstitalTimes, [this](const InterstialTimes& times) {
        const auto [from, to] = times.counts;
        return interstitalCounter >= from && (to == -1 || interstitalCounter < to);
    });
    if (row != interstitalTimes.end()) currentInterTimer = row->time;
}

void AdsManager::RetryLoad(Kind kind) {
    int32_t& attempts = kind == Kind::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
    ++attempts;
    // The delay doubles from 2 seconds for the first failure to 64 for the sixth, and stays there.
    // The limit also keeps the shift in range however long the failures go on.
    const auto delay = static_cast<float>(1 << std::min(6, attempts));
    ZelmManager::LogVerbose(fmt::format("An advertisement did not load; trying again in {} s", delay));
    host.After(delay, [this, kind] {
        // The manager may be gone by the time the delay is over.
        if (!ZelmManager::I) return;
        kind == Kind::Interstitial ? ZelmManager::I->ReloadInterstitialAd() : ZelmManager::I->ReloadRewardedAd();
    });
}

// Only for interstitials and rewarded advertisements, as the banner has no marks to point to. A
// load is handled before the failures, so a failure reported in the same update starts again at 2
// seconds.
void AdsManager::HandleLoads(Kind kind) {
    Triggers::OfKind& of = *triggers->Of(kind);
    if (std::exchange(of.loaded, false)) {
        (kind == Kind::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt) = 0;
    }
    // Two failures since the last update start two retries, the second with twice the delay unless
    // the limit is reached.
    for (; of.loadFailures > 0; --of.loadFailures) RetryLoad(kind);
    // One that was closed, or could not be shown, makes way for the next.
    const bool spent = of.hidden || of.displayFailed;
    of.hidden = of.displayFailed = false;
    if (spent) kind == Kind::Interstitial ? LoadInterstitial() : LoadRewardedAd();
}

void AdsManager::HandleRevenue() {
    // The list is emptied before anything is sent, so no impression is reported twice and one that
    // arrives meanwhile waits for the next update.
    for (const Platform::AdNetwork::Impression& impression : std::exchange(triggers->revenue, {})) {
        adjust.TrackAdRevenue(impression);
        firebase.TrackAdRevenue(impression.adUnitId, impression);
    }
}

void AdsManager::OnUpdate() {
    if (triggers->ready && !IsInitialized) OnReady();
    // Marks set before this point are not lost; they stay until the manager is ready.
    if (!IsInitialized) return;
    Triggers& marks = *triggers;
    Platform::Store& preferences = Engine::Services().preferences;
    HandleRevenue();
    // An interstitial that cannot be shown closes, so that whoever waits for it goes on.
    const bool interClosed = marks.interstitial.hidden || marks.interstitial.displayFailed;
    const bool rewardedClosed = marks.rewarded.hidden;
    HandleLoads(Kind::Interstitial);
    HandleLoads(Kind::Rewarded);

    // Shown before closed, so that an advertisement that came and went while the game stood still leaves the
    // music as it found it.
    if (std::exchange(marks.interShown, false)) {
        if (extension) extension->OnInterstitalShow();
        // The count is stored before the timer is chosen, as this interstitial may move it into
        // the next row.
        preferences.Set(KEY_INTER_COUNTER, ++interstitalCounter);
        Engine::App::Current().FlushLater(preferences);
        SetInterstitialTimer();
    }
    if (interClosed) {
        if (extension) extension->OnInterstitialClosed();
        // The callback is taken out before it is called, so that it runs once and may itself store
        // a new one by showing another advertisement.
        if (const std::function<void()> callback = std::exchange(callbackInterstital, {})) callback();
    }
    if (std::exchange(marks.rewardReceived, false)) {
        preferences.Set(KEY_REWARDED_COUNTER, ++rewardedCounter);
        Engine::App::Current().FlushLater(preferences);
        // The total is kept between sessions, so each milestone is reached once and not once per
        // run.
        adjust.TrackAdWatched(rewardedCounter);
        if (const std::function<void()> callback = std::exchange(callbackRewarded, {})) callback();
    }
    if (std::exchange(marks.rewardedShown, false) && extension) extension->OnRewardedShow();
    if (rewardedClosed) {
        if (extension) extension->OnRewardedClosed();
        // A rewarded advertisement restarts the pause too, so an interstitial does not follow
        // right behind it.
        interstitialStartTimestamp = Now();
    }
    if (std::exchange(marks.bannerCollapsed, false) && extension) extension->OnBannerCollapsed();
    // Handled after the collapse, so if both came since the last update, the extension hears of
    // the expansion last.
    if (std::exchange(marks.bannerExpanded, false) && extension) extension->OnBannerExpanded();
}

}  // namespace Zelmor::Sdk
