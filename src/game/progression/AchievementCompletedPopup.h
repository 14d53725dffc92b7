#pragma once

#include "game/Prelude.h"

namespace Game {

/// The toast of a completed achievement. It has no template yet.
class AchievementCompletedPopup : public Component {
public:
    void OnSetActive(std::function<void()> /*OnBtnClickAction*/) {}
};

}  // namespace Game
