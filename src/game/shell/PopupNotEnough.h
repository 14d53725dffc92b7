#pragma once

#include "game/Prelude.h"

namespace Game {

/// The toast: one line that slides in from the top, stays a moment and removes itself.
/// Its object carries the CanvasGroup that fades it.
class PopupNotEnough : public Component {
public:
    static constexpr float OutOfView = 150;

    float TimeToDisable = 0;
    Ref<Text> TextToDisplayText;

    void OnSetActive(const std::string& TextToDisplay);

private:
    Routine Show();
};

}  // namespace Game
