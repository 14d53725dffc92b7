/*
 * Checks that the music ends on the track and volume last asked for, and that effects follow the
 * sound setting. The fixture holds a save component and a sound manager, and the tests read the
 * outcome from the engine's audio record after letting frames run. Many requests are made while an
 * earlier fade is under way, because that is where a late fade could undo a newer choice.
 */
#include "game/shell/SoundManager.h"

#include "engine/ui/Button.h"
#include "game/shell/ButtonSound.h"
#include "game/state/SaveSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace Game;

class Sound : public Testing::EngineTest {
protected:
    // The volume is compared exactly, so any fade must be over within the second.
    void ExpectSettlesOn(const std::string& music, float volume) {
        game.Wait(1);
        EXPECT_EQ(game.Audio.Music, music);
        EXPECT_EQ(game.Audio.MusicVolume, volume);
    }

    void SwitchMusic(bool on) { sound.MusicFromSetting(settings.Music = on); }

    // Members are built in the order they are declared, so the save component exists before the
    // manager is added.
    SaveSystem& settings = *Make([](Object& object) { object.Add<SaveSystem>(); }).Get<SaveSystem>();
    SoundManager& sound = *Make([](Object& object) { object.Add<SoundManager>(); }).Get<SoundManager>();
};

TEST_F(Sound, TheLatestChoiceOfMusicEndsUpAudible) {
    ExpectSettlesOn("menuLoop", 0.75f);
    sound.MusicStop(sound.renoLoop);
    game.Wait(0.2);
    sound.MusicStop(sound.macauLoop);
    // Killing the tweens drops any fade in progress along with whatever was to follow it; the
    // second track must still start and reach full volume.
    Tween::KillAll();
    ExpectSettlesOn("macauLoop", 0.75f);

    sound.MusicStop();
    game.Wait(0.2);
    sound.Music(sound.menuLoop);
    ExpectSettlesOn("menuLoop", 0.75f);
}

TEST_F(Sound, ATableThatAsksJustBeforeTheManagerStartsGetsItsLoop) {
    // The test has run no frame yet, so this request must survive the manager's own start with the
    // menu loop.
    sound.MusicStop(sound.londonLoop);
    ExpectSettlesOn("londonLoop", 0.75f);
}

TEST_F(Sound, ATableThatAsksJustAfterTheManagerStartsGetsItsLoop) {
    struct Table : Component {
        void OnStart() override {
            // Finding the menu loop here proves that the manager has started first, which is the
            // order this test is about.
            EXPECT_EQ(SoundManager::Instance->BackgroundMusic->Clip, "music/menuLoop");
            SoundManager::Instance->MusicStop(SoundManager::Instance->londonLoop);
        }
    };
    Make([](Object& object) { object.Add<Table>(); });
    ExpectSettlesOn("londonLoop", 0.75f);
}

TEST_F(Sound, TheMusicSettingFadesWithoutRestartingOrLosingAChange) {
    settings.Music = false;
    ExpectSettlesOn("menuLoop", 0);
    // The changes come 0.1 seconds apart and end on true. The single start counted below shows
    // that the track was faded, not begun again.
    for (const bool on : {true, false, true}) {
        SwitchMusic(on);
        game.Wait(0.1);
    }
    ExpectSettlesOn("menuLoop", 0.75f);
    EXPECT_EQ(game.Audio.MusicStarts, 1);

    sound.MusicStop(sound.vegasLoop);
    SwitchMusic(false);
    ExpectSettlesOn("vegasLoop", 0);
}

TEST_F(Sound, EveryEffectHasItsOwnFileAndObeysTheSetting) {
    using S = SoundManager;
    // Off comes first because the record accumulates: it must still be empty before the effects
    // are played with the setting on.
    for (const bool on : {false, true}) {
        settings.Sound = on;
        for (const auto effect :
             {&S::Click, &S::DealBtn, &S::ShopBuy, &S::VipUpgrade, &S::VipDowngrade, &S::ChipMove, &S::Push, &S::Win,
              &S::BlackjackCard, &S::BlackjackVoice, &S::WheelRoll, &S::WheelWin, &S::GameplayYourTurn,
              &S::GameplayReminder, &S::PiggyBreak, &S::GlassHit, &S::Claim}) {
            std::invoke(effect, sound);
        }
        sound.CardMove(0.5f);
        // The record is keyed by effect, so 17 methods from the list and CardMove give 18 only if
        // no two share a file.
        EXPECT_EQ(game.Audio.TimesPlayed.size(), on ? 18u : 0u);
    }
    EXPECT_EQ(game.Audio.LastEffectVolume, 0.5f);
    for (const auto& [effect, times] : game.Audio.TimesPlayed) {
        EXPECT_TRUE(exists(app.Services.resources / "sound/effects" / (effect + ".ogg"))) << effect;
    }
}

TEST_F(Sound, AButtonPlaysItsSoundAndNeedsNoManager) {
    Button& button = *Make([](Object& object) {
                          object.Add<ButtonSound>().SoundType = ButtonSound::Sound::deal;
                          object.Add<Button>();
                      }).Get<Button>();
    button.OnTap({});
    sound.Owner().Destroy();
    // The frame lets the destruction take effect, so the second tap finds no manager and the count
    // stays at one.
    game.Frame();
    button.OnTap({});
    EXPECT_THAT(game.Audio.TimesPlayed, testing::ElementsAre(testing::Pair("dealBtn", 1)));
}

}  // namespace
