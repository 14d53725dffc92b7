/*
 * Runs a full screen's entrance and exit as routines that replace each other. ShowContent serves
 * both, moving the top bar and content in or out together.
 */
#include "game/shell/ScreenMotion.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Game {
namespace {

constexpr float Step = 0.2f;

}  // namespace

bool ScreenMotion::Open() {
    if (std::exchange(open, true)) return false;
    StopAllRoutines();
    Start(Opening());
    return true;
}

bool ScreenMotion::Close() {
    if (!std::exchange(open, false)) return false;
    StopAllRoutines();
    Start(Closing());
    return true;
}

Tween ScreenMotion::ShowContent(bool show) {
    for (CanvasGroup* group : {TopBar.Get(), Content.Get()}) {
        group->BlocksTouches = show;
        group->Fade(show ? 1 : 0, Step);
    }
    TopBarBackArrow->MoveX(show ? ArrowShown : ArrowHidden, Step);
    // All these tweens last one Step, so waiting for the title's alone is enough for Closing to
    // start on the backdrop after them.
    return TopBarNameOfScreen->MoveY(show ? 0 : TitleHidden, Step);
}

Routine ScreenMotion::Opening() {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    co_await Background->Fade(BackgroundAlpha, Step);
    ShowContent(true);
}

Routine ScreenMotion::Closing() {
    co_await ShowContent(false);
    // The backdrop goes last, so the content never fades over a bare scene.
    co_await Background->Fade(0, Step);
    Owner().SetActive(false);
}

}  // namespace Game
