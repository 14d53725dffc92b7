#pragma once

#include "game/Prelude.h"

namespace Game {

/// Fits the canvas to the screen's width, or to its height on a long screen.
class CanvasScalerAccordingResolution : public Component {
public:
    void OnCreate() override { OnScreenChanged(); }
    void OnScreenChanged() override {
        Screen& screen = App::Current().Screen;
        screen.Match = screen.Size.x / screen.Size.y > LongScreenRatio ? 1 : 0;
    }

private:
    static constexpr float LongScreenRatio = 1.8f;
};

}  // namespace Game
