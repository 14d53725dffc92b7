/*
 * Opens the house's own advertisements over a running table and checks what they do to the game
 * beneath: its controls, time, music, rewards and the back key. Rewarded ones are requested
 * directly through the ads manager once it reports one ready, while the interstitial comes up by
 * itself after a finished round. Closing the card is what lets a test see whether a reward was
 * paid and the table restored.
 */
#include "game/services/HouseAdNetwork.h"
#include "game/shell/SoundManager.h"
#include "sdk/ZelmManager.h"
#include "support/TableTest.h"

namespace {

using namespace Testing;

/// The house's advertisements at a table, as the service layer asks for them.
class HouseAds : public TableTest {
protected:
    Zelmor::Sdk::AdsManager& Ads() { return Zelmor::Sdk::ZelmManager::I->AdsManager(); }
    bool Showing() { return driver->Game.App.Scenes.PersistentRoot().Find("HouseAd") != nullptr; }
};

TEST_F(HouseAds, ARewardedOnePaysOnlyWhenWatchedToTheEndAndTheGameStandsStillUnderIt) {
    Open();
    struct Case {
        double watched;
        int rewards;
    };
    int rewards = 0;
    // The first pass closes the card after about 2 s and must pay nothing; the second stays half a
    // second beyond the countdown and must pay once.
    for (const auto& [watched, expected] : {Case{2, 0}, Case{Game::HouseAdNetwork::Countdown + 0.5, 1}}) {
        WaitUntil([&] { return Ads().IsRewardedReady(); });
        ASSERT_TRUE(Ads().ShowRewardedAd("Gameplay", [&rewards] { ++rewards; }));
        Wait(0.1);
        ASSERT_TRUE(Showing());
        // Read once the card is up, so the exact comparison after the wait proves that game time
        // stood still.
        const double before = driver->Game.App.Time();
        EXPECT_EQ(driver->Game.Controls(), Strings{"Close"}) << "the table is reachable under the card";
        Wait(watched);
        EXPECT_EQ(driver->Game.App.Time(), before) << "the game's time ran under the card";
        Do("tap Close");
        Wait(0.5);
        EXPECT_FALSE(Showing());
        EXPECT_EQ(rewards, expected) << "after " << watched << " s";
        rewards = 0;
    }
}

TEST_F(HouseAds, TheBackKeyClosesTheCardAndReachesNothingBehindIt) {
    Open();
    WaitUntil([&] { return Ads().IsRewardedReady(); });
    ASSERT_TRUE(Ads().ShowRewardedAd("Gameplay", [] {}));
    Wait(0.1);
    Do("back");
    Wait(0.5);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(CanPress("Deal")) << "the back key also opened the pause menu";
}

TEST_F(HouseAds, TheMusicIsSilentUnderTheAfterRoundInterstitialAndItIsCountedAsItOpens) {
    Open({"Music=1"});
    // Well past the gap before a first interstitial.
    Do("clock 86400");
    Wait(1);
    ASSERT_EQ(driver->Game.Audio.MusicVolume, Game::SoundManager::MusicVolume);
    using Zelmor::Sdk::AdsManager;
    // Reads the stored counter, with 0 for a missing key. It must be 1 while the card is open and
    // still 1 after closing, so closing adds nothing.
    const auto counted = [&] { return driver->Preferences->Get<int32_t>(AdsManager::KEY_INTER_COUNTER, 0); };
    ASSERT_EQ(counted(), 0);
    Deal(100, "10 10 10 9");
    Play("Stand");
    WaitUntil([&] { return Showing(); });
    Wait(1);
    EXPECT_EQ(driver->Game.Audio.MusicVolume, 0) << "the music plays under the card";
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(Ads().InterstitialsShown(), 1);
    Do("tap Close");
    Wait(0.5);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(driver->Game.Audio.MusicVolume, Game::SoundManager::MusicVolume);
    EXPECT_EQ(counted(), 1);
}

}  // namespace
