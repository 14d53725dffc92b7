#pragma once

#include "game/Prelude.h"

namespace Game {

/// Gives the Button on its object a sound.
class ButtonSound : public Component {
public:
    enum class Sound { click, deal };

    Sound SoundType = Sound::click;

    void SoundOnclick();
    void OnCreate() override;
};

}  // namespace Game
