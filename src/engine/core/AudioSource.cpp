/*
 * Sends one music clip and one-shot effects to the audio service, and passes Volume on to the
 * music only when it differs from the value last sent.
 */
#include "engine/core/AudioSource.h"

#include "engine/App.h"
#include "platform/Audio.h"

namespace Engine {
namespace {

// The clip "effects/click" becomes sound/effects/click.ogg under the resources folder.
std::filesystem::path FileOf(const AudioClip& clip) {
    return Services().resources / "sound" / (clip + ".ogg");
}

}  // namespace

void AudioSource::Play() {
    if (Clip.empty()) return;
    playing = true;
    Services().audio.SetMusicVolume(audibleVolume = Volume);
    Services().audio.PlayMusic(FileOf(Clip));
}

void AudioSource::PlayOneShot(const AudioClip& clip) const {
    if (!clip.empty()) Services().audio.PlayEffect(FileOf(clip), Volume);
}

Tween AudioSource::FadeVolume(float to, float seconds) {
    return Tween::To(*this, {{&Volume, to}}, seconds);
}

void AudioSource::OnLateUpdate() {
    if (playing && Volume != audibleVolume) Services().audio.SetMusicVolume(audibleVolume = Volume);
}

}  // namespace Engine
