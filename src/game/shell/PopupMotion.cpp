/*
 * Runs a popup's entrance and exit as two routines, of which one runs at a time: Open and Close
 * flip `open`, stop the current routine and start the other.
 */
#include "game/shell/PopupMotion.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Game {
namespace {

constexpr float Dimmed = 0.7f, AboveView = 500;

}  // namespace

void PopupMotion::Open() {
    if (std::exchange(open, true)) return;
    StopAllRoutines();
    Start(Opening());
}

void PopupMotion::Close(std::function<void()> closed) {
    if (!std::exchange(open, false)) return;
    StopAllRoutines();
    Start(Closing(std::move(closed)));
}

Routine PopupMotion::Opening() {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    Container->BlocksTouches = true;
    Container->Owner().AnchoredPosition.y = AboveView;
    co_await Bg->Fade(Dimmed, 0.2f);
    Container->Fade(1, 0.2f);
    Container->Owner().MoveY(0, 0.3f).Ease(OutBack);
}

Routine PopupMotion::Closing(std::function<void()> closed) {
    Container->BlocksTouches = false;
    Container->Owner().MoveY(AboveView, 0.2f).Ease(InBack);
    Container->Fade(0, 0.25f);
    co_await Bg->Fade(0, 0.25f);
    // Reached only if nothing reopened the popup meanwhile. Open stops this routine, and then the
    // object stays active and `closed` does not run.
    Owner().SetActive(false);
    if (closed) closed();
}

}  // namespace Game
