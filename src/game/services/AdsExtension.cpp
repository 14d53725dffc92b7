/*
 * Answers whether an interstitial may show and silences the background music around interstitial
 * and rewarded advertisements. Restore reads the saved music setting afresh instead of remembering
 * the earlier volume, and without a save it leaves the music silent.
 */
#include "game/services/AdsExtension.h"

#include "engine/core/AudioSource.h"
#include "game/shell/SoundManager.h"
#include "game/state/SaveSystem.h"

namespace Game {
namespace {

void SetMusicVolume(float volume) {
    if (SoundManager::Instance && SoundManager::Instance->BackgroundMusic) {
        SoundManager::Instance->BackgroundMusic->Volume = volume;
    }
}

}  // namespace

bool AdsExtension::CanShowInterstitial() {
    return SaveSystem::Instance && SaveSystem::Instance->Ads && !SaveSystem::Instance->FirstGame;
}

void AdsExtension::Silence() {
    SetMusicVolume(0);
}

void AdsExtension::Restore() {
    SetMusicVolume(SaveSystem::Instance && SaveSystem::Instance->Music ? SoundManager::MusicVolume : 0);
}

}  // namespace Game
