#pragma once

#include "game/Prelude.h"

namespace Game {

/// The toast of an achievement that can now be claimed. It slides in from the top, opens the achievements screen
/// when pressed, and goes on its own timer, pressed or not.
class AchievementCompletedPopup : public Component {
public:
    static constexpr float OutOfView = 130;

    /// The pointer on it, left out during the first games, where there is a tutorial to follow.
    Ref<Object> Arrows;
    float TimeToDisable = 0;

    void OnSetActive(std::function<void()> OnBtnClickAction);

private:
    Routine Hide();
};

}  // namespace Game
