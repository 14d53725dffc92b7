#pragma once

#include "game/Prelude.h"

namespace Game {

/// Keeps a panel that fills the screen clear of a notch on the left.
class SaveAreaResponsivity : public Component {
public:
    void OnCreate() override { OnScreenChanged(); }
    void OnScreenChanged() override {
        const Screen& screen = App::Current().Screen;
        Owner().AnchorMin = {screen.SafeArea().min.x / screen.Size.x, 0};
    }
};

}  // namespace Game
