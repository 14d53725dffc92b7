#pragma once

#include "game/Prelude.h"

namespace Game {

/// Starts the social network for the game once the player has agreed to the terms, and tells it that the game
/// has opened. One lives for the whole run.
class FacebookManager : public Component {
public:
    static inline Ref<FacebookManager> Instance;

    bool IsInited = false;

    void Init();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Game
