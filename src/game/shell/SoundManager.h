#pragma once

#include "engine/core/AudioSource.h"
#include "game/Prelude.h"

namespace Game {

/// The music and every sound effect, under the player's two settings.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;
    static constexpr float MusicVolume = 0.75f;

    Ref<AudioSource> BackgroundMusic, Sounds;
    const AudioClip menuLoop = "music/menuLoop", londonLoop = "music/londonLoop";
    const AudioClip monteCarloLoop = "music/monteCarloLoop", vegasLoop = "music/vegasLoop";
    const AudioClip renoLoop = "music/renoLoop", singapureLoop = "music/singapureLoop", macauLoop = "music/macauLoop";

    /// Plays `clip` from its start; silently, while music is off.
    void Music(const AudioClip& clip);
    /// Fades the music out, and then plays `clipAfterStop` if one is given.
    void MusicStop(const AudioClip& clipAfterStop = {});
    void MusicFromSetting(bool play);

    void Click() { Sound("click"); }
    void DealBtn() { Sound("dealBtn"); }
    void ShopBuy() { Sound("shopBuy"); }
    void VipUpgrade() { Sound("vipUpgrade"); }
    void VipDowngrade() { Sound("vipDowngrade"); }
    void CardMove(float volume) { Sound("cardMove", volume); }
    void ChipMove() { Sound("chipMove"); }
    void Push() { Sound("push"); }
    void Win() { Sound("win"); }
    void BlackjackCard() { Sound("blackjackCards"); }
    void BlackjackVoice() { Sound("blackjackVoice"); }
    void WheelRoll() { Sound("wheelRoll"); }
    void WheelWin() { Sound("wheelWin"); }
    void GameplayYourTurn() { Sound("gameplayYourTurn"); }
    void GameplayReminder() { Sound("gameplayReminder"); }
    void PiggyBreak() { Sound("piggyBreak"); }
    void GlassHit() { Sound("glassHit"); }
    void Claim() { Sound("claim"); }

    void OnCreate() override;
    void OnStart() override;

private:
    void Sound(const std::string& effect, float volume = 1);
    /// Cancels the fade that is running.
    Tween FadeMusic(float volume);

    Tween fade;
    /// The clip that waits for a fade-out to end.
    AudioClip next;
};

}  // namespace Game
