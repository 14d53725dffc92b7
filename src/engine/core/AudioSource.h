#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

namespace Engine {

/// A rendered sound by its path without the ending, such as "effects/click". Empty is no clip.
using AudioClip = std::string;

class AudioSource : public Component {
public:
    float Volume = 1;
    AudioClip Clip;

    /// Loops Clip from its start as the game's music, which follows Volume from then on.
    void Play();
    /// Plays `clip` once at the present Volume, over whatever is sounding.
    void PlayOneShot(const AudioClip& clip) const;
    Tween FadeVolume(float to, float seconds);

    void OnLateUpdate() override;
    /// The music follows Volume under held time too.
    void OnHeldUpdate() override { OnLateUpdate(); }

private:
    bool playing = false;
    float audibleVolume = 0;
};

}  // namespace Engine
