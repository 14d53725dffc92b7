#include "game/shell/SoundManager.h"

#include "game/state/Persistent.h"
#include "game/state/SaveSystem.h"

namespace Game {

void SoundManager::OnCreate() {
    if (!BecomeInstance(Instance, *this)) return;
    BackgroundMusic = Owner().Add<AudioSource>();
    BackgroundMusic->Volume = 0;
    Sounds = Owner().Add<AudioSource>();
}

void SoundManager::OnStart() {
    // The first scene may have chosen its own music already.
    if (next.empty() && BackgroundMusic->Clip.empty()) Music(menuLoop);
}

Tween SoundManager::FadeMusic(float volume) {
    fade.Kill();
    return fade = BackgroundMusic->FadeVolume(volume, 0.4f).Lasting();
}

void SoundManager::Music(const AudioClip& clip) {
    if (!SaveSystem::Instance->Music) {
        fade.Kill();
        BackgroundMusic->Volume = 0;
    } else if (BackgroundMusic->Volume <= 0 || fade.IsActive()) {
        FadeMusic(MusicVolume);
    }
    BackgroundMusic->Clip = clip;
    BackgroundMusic->Play();
    next.clear();
}

void SoundManager::MusicStop(const AudioClip& clipAfterStop) {
    next = clipAfterStop;
    FadeMusic(0).Then(this, [this] {
        if (!next.empty()) Music(next);
    });
}

void SoundManager::MusicFromSetting(bool play) {
    // A change of clip is on its way, and will follow the setting when it gets there.
    if (!next.empty()) return;
    if (!play || BackgroundMusic->Volume <= 0 || fade.IsActive()) FadeMusic(play ? MusicVolume : 0);
}

void SoundManager::Sound(const std::string& effect, float volume) {
    if (!SaveSystem::Instance->Sound) return;
    Sounds->Volume = volume;
    Sounds->PlayOneShot("effects/" + effect);
}

}  // namespace Game
