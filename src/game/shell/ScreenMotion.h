#pragma once

#include "game/Prelude.h"

namespace Game {

/// How every full screen comes and goes: its backdrop fades in, then its top bar and its content.
class ScreenMotion : public Component {
public:
    static constexpr float ArrowShown = -235, ArrowHidden = -635, TitleHidden = 100;

    Ref<Image> Background;
    /// Below 1 for a screen that lets the scene show through.
    float BackgroundAlpha = 1;
    Ref<Object> TopBarBackArrow, TopBarNameOfScreen;
    Ref<CanvasGroup> TopBar, Content;

    bool IsOpen() const { return open; }
    /// False, and nothing happens, if the screen is in that state already.
    bool Open();
    bool Close();

private:
    Routine Opening();
    Routine Closing();
    Tween ShowContent(bool show);

    bool open = false;
};

}  // namespace Game
