#pragma once

#include "game/Prelude.h"

namespace Game {

class TimeManipulationPopup;

/// The start-up's progress bar, which never goes back.
class Splash : public Component {
public:
    Ref<Image> ProgressBarImage;
    Ref<Text> ProgressText;
    Ref<TimeManipulationPopup> TimeManipulationPopupScript;

    void OnUpdate() override;

private:
    int32_t lastProgerss = 0;
};

}  // namespace Game
