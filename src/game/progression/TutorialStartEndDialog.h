#pragma once

#include "game/Prelude.h"

namespace Game {

class Tutorial;

/// The dialog that opens the tutorial, with start and skip, and that closes it, with continue.
class TutorialStartEndDialog : public Component {
public:
    enum class type { start = 0, end = 1 };

    Ref<Tutorial> TutorialScript;
    Ref<Image> Bg;
    Ref<CanvasGroup> Container;
    Ref<Text> TitleText;
    Ref<Button> SkipButton, StartButton, ContinueButton;

    void Open(type t);
    void StartBtn();
    void SkipBtn();
    void ContinueBtn();

    bool IsOpen() const { return open; }

private:
    void SetDialog(type t);
    void Close();

    bool open = false;
};

}  // namespace Game
