/*
 * Tests how advertisements are loaded, spaced out, shown and rewarded, with a fake network in
 * place of a real one. The manager calls the fake to load or show, and the test plays the
 * network's part by calling the stored reports: displayed, hidden, failed or reward received. Most
 * reports take effect in a later frame, so tests run a frame before they look at callbacks or
 * music. Time comes from the game's clock, which lets gaps and retry delays pass without real
 * waiting.
 */
#include "sdk/AdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/AudioSource.h"
#include "game/shell/SoundManager.h"
#include "game/state/SaveSystem.h"
#include "platform/Store.h"
#include "support/LogCapture.h"
#include "support/ServiceGame.h"

namespace {

using Kind = Platform::AdNetwork::Kind;
using Testing::ServiceGame;
using Zelmor::Sdk::ZelmManager;

/// An ad network that does what the test tells it, and remembers what it was asked.
class FakeNetwork : public Platform::AdNetwork {
public:
    void Initialise(const std::string& sdkKey, Reports given) override {
        key = sdkKey;
        // Stored before the next line uses them. With readyAtOnce the answer arrives while
        // Initialise is still running.
        reports = std::move(given);
        if (readyAtOnce) reports.ready();
    }
    void Load(Kind kind, const std::string&) override {
        // Noted before the outcome is decided, so failed attempts appear in LoadTimes as well.
        loads.push_back({kind, Engine::App::Current().Time()});
        // The failure is reported from inside Load. A retry made directly in that report would
        // call Load again without end, so it has to be put off.
        if (loadsFail) return reports.loadFailed(kind);
        loaded[kind] = true;
        reports.loaded(kind);
    }
    // contains comes first because at throws for a kind that has never been loaded.
    bool IsLoaded(Kind kind, const std::string&) const override { return loaded.contains(kind) && loaded.at(kind); }
    void Show(Kind kind, const std::string&) override {
        shown.push_back(kind);
        // Showing uses the ad up, and another needs a new Load. Nothing is reported here: each
        // test sends displayed, hidden or a failure itself, in the order it wants.
        loaded[kind] = false;
    }
    void CreateBanner(const std::string&, int, const std::vector<float>&) override {}
    void HideBanner(const std::string&) override {}
    float AdaptiveBannerHeight() const override { return 0; }
    std::optional<bool> ProviderConsent(int) const override { return false; }
    void SetPrivacy(bool consent, bool, bool) override { privacySet = consent; }
    void SetDataProcessingOptions(const std::vector<std::string>& given, int, int) override { options = given; }
    bool IsInGdprRegion() const override { return false; }
    // Agrees at once, so start-up does not wait for an answer to the dialog.
    void ShowConsentDialog(std::function<void(bool)> done) override { done(true); }
    void ShowMediationDebugger() override {}

    /// The times at which loads of that kind were asked for.
    std::vector<double> LoadTimes(Kind kind) const {
        std::vector<double> times;
        for (const auto& [loadedKind, time] : loads) {
            if (loadedKind == kind) times.push_back(time);
        }
        return times;
    }

    Reports reports;
    std::string key;
    bool readyAtOnce = true, loadsFail = false, privacySet = false;
    std::vector<std::string> options;
    std::map<Kind, bool> loaded;
    std::vector<std::pair<Kind, double>> loads;
    std::vector<Kind> shown;
};

class Advertisements : public testing::Test {
protected:
    // The fake has to be in place before Start lets the services run, as Initialise is called
    // during start-up.
    Advertisements() { Ads().Network = &network; }

    void Start() { ASSERT_TRUE(game.Started()); }
    Zelmor::Sdk::AdsManager& Ads() { return game.Facade().AdsManager(); }
    Game::SaveSystem& Save() { return *Game::SaveSystem::Instance; }
    float Music() { return Game::SoundManager::Instance->BackgroundMusic->Volume; }
    void Frame() { game.game.Frame(); }
    /// Past the gap that the shipped settings give a new player.
    void WaitOutTheGap() { game.game.Clock.Advance(Ads().CurrentGap()); }

    // Returns the entries of one service in the order they were sent, each as an object with the
    // event's name as key and its parsed parameters as value, so back() is the latest.
    std::vector<nlohmann::json> Events(std::string_view sdk) {
        std::vector<nlohmann::json> events;
        for (const auto& entry : game.game.Tracking.Entries) {
            if (entry.sdk == sdk) events.push_back({{entry.event, nlohmann::json::parse(entry.parameters)}});
        }
        return events;
    }

    // Declared before the game, so it is built first and destroyed last; the ads manager keeps a
    // plain pointer to it.
    FakeNetwork network;
    ServiceGame game;
};

TEST_F(Advertisements, StartWithTheShippedSettings) {
    Start();
    EXPECT_EQ(network.key, "house-blackjack");
    EXPECT_TRUE(Ads().IsInitialized);
    EXPECT_TRUE(network.privacySet);
    EXPECT_EQ(network.options, std::vector<std::string>{"LDU"});
    EXPECT_EQ(network.LoadTimes(Kind::Interstitial).size(), 1u);
    EXPECT_EQ(network.LoadTimes(Kind::Rewarded).size(), 1u);
    // A new player sees none in the first two minutes.
    EXPECT_EQ(Ads().CurrentGap(), 120);
}

// With a gap of 120 seconds, 119 are too few and exactly 120 are enough. After that, a first game
// or ads switched off in the save each hold the interstitial back on their own.
TEST_F(Advertisements, AnInterstitialWaitsForItsGapAndForTheGamesLeave) {
    Start();
    int closed = 0;
    Ads().ShowInterstitial("Gameplay", [&] { ++closed; });
    EXPECT_TRUE(network.shown.empty());
    game.game.Clock.Advance(Ads().CurrentGap() - 1);
    EXPECT_FALSE(Ads().CanShowInterstitial());
    game.game.Clock.Advance(1);
    EXPECT_TRUE(Ads().CanShowInterstitial());

    Save().FirstGame = true;
    EXPECT_FALSE(Ads().CanShowInterstitial());
    Save().FirstGame = false;
    Save().Ads = false;
    Ads().ShowInterstitial("Gameplay", [&] { ++closed; });
    EXPECT_TRUE(network.shown.empty());
    // Gives a late callback the chance to arrive: a request that was turned down must not report
    // that an ad was closed.
    game.game.Wait(1);
    EXPECT_EQ(closed, 0);
}

TEST_F(Advertisements, AnInterstitialShownAndClosedWhileTheGameStoodStillLeavesTheMusicOn) {
    Start();
    WaitOutTheGap();
    game.game.Wait(1);
    ASSERT_EQ(Music(), Game::SoundManager::MusicVolume);
    int closed = 0;
    Ads().ShowInterstitial("Gameplay", [&] { ++closed; });
    ASSERT_EQ(network.shown, std::vector{Kind::Interstitial});
    // Both reports come before the next frame, as when the game stands still behind the ad.
    // Handled together, they must end with the music on and a single callback.
    network.reports.displayed(Kind::Interstitial);
    network.reports.hidden(Kind::Interstitial);
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Music(), Game::SoundManager::MusicVolume);
    EXPECT_EQ(game.preferences.Get<int32_t>(Zelmor::Sdk::AdsManager::KEY_INTER_COUNTER, 0), 1);
    EXPECT_EQ(Events("analytics").back(),
              (nlohmann::json{{"Ads", {{"Type", "Interstitial"}, {"Placement", "Gameplay"}}}}));
    // The next one is loaded, and the gap starts again.
    EXPECT_EQ(network.LoadTimes(Kind::Interstitial).size(), 2u);
    EXPECT_FALSE(Ads().CanShowInterstitial());
}

TEST_F(Advertisements, AnInterstitialThatCannotShowCountsAsClosed) {
    Start();
    WaitOutTheGap();
    int closed = 0;
    Ads().ShowInterstitial("Gameplay", [&] { ++closed; });
    // The caller's callback still runs, so play can go on, but the ad is not added to the number
    // shown.
    network.reports.displayFailed(Kind::Interstitial);
    game.game.Wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Ads().InterstitialsShown(), 0);
}

TEST_F(Advertisements, ARewardIsGrantedOnceEvenAfterWhoAskedHasGone) {
    Start();
    // The table's music has faded in.
    game.game.Wait(1);
    int rewards = 0;
    {
        Engine::Object& popup = game.game.App.Scenes.Root().AddChild("Popup");
        ASSERT_TRUE(Ads().ShowRewardedAd("HintBtnGameplay", [&] { ++rewards; }));
        // The popup goes away while the ad is still running, and the reward must reach the
        // callback all the same.
        popup.Destroy();
    }
    // The only loaded ad is in use, so this is refused, and its callback fails the test should it
    // ever run.
    EXPECT_FALSE(Ads().ShowRewardedAd("HintBtnGameplay", [] { FAIL() << "no advertisement was ready"; }));
    network.reports.displayed(Kind::Rewarded);
    Frame();
    EXPECT_EQ(Music(), 0);
    network.reports.rewardReceived();
    Frame();
    // A repeated report for the same ad. The callback runs only once, although RewardsReceived
    // counts both reports and ends at 2.
    network.reports.rewardReceived();
    network.reports.hidden(Kind::Rewarded);
    Frame();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Music(), Game::SoundManager::MusicVolume);
    EXPECT_EQ(Ads().RewardsReceived(), 2);
    // The first reward is an attribution milestone, the second is not.
    EXPECT_EQ(Events("attribution").back(), (nlohmann::json{{"event", {{"token", "a1fz6e"}}}}));
}

TEST_F(Advertisements, FailedLoadsAreTriedAgainLaterAndLater) {
    network.loadsFail = true;
    Start();
    // The delays add up to 190 seconds and one more is spare. That makes eight loads, the first at
    // start-up and seven retries, with the delay doubling from 2 up to its limit of 64.
    game.game.Wait(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    std::vector<double> times = network.LoadTimes(Kind::Interstitial);
    ASSERT_EQ(times.size(), 8u);
    std::vector<long> gaps;
    // Retries happen on frames, a little after they fall due, so the gaps are rounded to whole
    // seconds.
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(std::lround(times[i] - times[i - 1]));
    EXPECT_EQ(gaps, (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));

    network.loadsFail = false;
    // Long enough for the next retry, which succeeds. A success sets the delay back, so the
    // failure forced below is retried after 2 seconds and not after 64.
    game.game.Wait(64);
    network.loadsFail = true;
    game.Facade().ReloadInterstitialAd();
    const double failed = game.game.App.Time();
    game.game.Wait(2.5);
    EXPECT_NEAR(network.LoadTimes(Kind::Interstitial).back() - failed, 2, 0.1);
}

TEST_F(Advertisements, ANetworkThatNeverAnswersIsGivenUpAndAnswersLateInVain) {
    network.readyAtOnce = false;
    Testing::LogCapture log;
    // It is not waited for twice.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Facade().IsInitialized(); }, ZelmManager::ServiceAnswerLimit + 1));
    EXPECT_TRUE(log.Contains("The ad network has not answered"));
    EXPECT_FALSE(Ads().ShowRewardedAd("Shop", [] {}));

    // The late answer still marks the ads manager as initialised, while the start-up, already
    // finished without it, stays as it is.
    network.reports.ready();
    Frame();
    EXPECT_TRUE(Ads().IsInitialized);
    EXPECT_EQ(game.Facade().CurrentInitState(), ZelmManager::InitState::Finished);
}

// No network is set here at all. The manager still counts as initialised, so nothing in start-up
// waits for it.
TEST(NoAdNetwork, MeansNoAdvertisementsButStartUpGoesOn) {
    ServiceGame game;
    ASSERT_TRUE(game.Started());
    Zelmor::Sdk::AdsManager& ads = game.Facade().AdsManager();
    EXPECT_TRUE(ads.IsInitialized);
    EXPECT_FALSE(ads.ShowRewardedAd("Shop", [] {}));
    // An hour is far beyond the gap of 120 seconds, so the refusal below cannot be put down to the
    // gap.
    game.game.Clock.Advance(3'600);
    EXPECT_FALSE(ads.CanShowInterstitial());
}

}  // namespace
