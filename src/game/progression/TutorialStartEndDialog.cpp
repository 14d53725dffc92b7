/*
 * Asks the player to start or skip the tutorial and later announces its end, passing the choice to
 * Tutorial and fading itself in and out.
 */
#include "game/progression/TutorialStartEndDialog.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/progression/Tutorial.h"
#include "game/state/GameUtil.h"

namespace Game {

void TutorialStartEndDialog::Open(type t) {
    SetDialog(t);
    // Both parts are made transparent before the object is activated, so the dialog does not flash
    // up at full strength.
    GameUtil::SetAlpha(*Bg, 0);
    Container->Alpha = 0;
    Owner().SetActive(true);
    open = true;
    Bg->Fade(0.7f, 0.2f).Then(this, [this] { Container->Fade(1, 0.2f); });
}

void TutorialStartEndDialog::SetDialog(type t) {
    const bool end = t == type::end;
    if (t != type::start && !end) return;
    TitleText->Set(Format(Translate(end ? "Tutorial.Dialog.Complete" : "Tutorial.Dialog.TitleStart")));
    StartButton->Owner().SetActive(!end);
    SkipButton->Owner().SetActive(!end);
    ContinueButton->Owner().SetActive(end);
}

void TutorialStartEndDialog::StartBtn() {
    if (!open) return;
    // Called before Close so that `started` is set before IsOpen turns false, leaving no gap in
    // HoldsInput.
    TutorialScript->StartTutorial();
    Close();
}

void TutorialStartEndDialog::SkipBtn() {
    if (!open) return;
    TutorialScript->SkipTutorial();
    Close();
}

void TutorialStartEndDialog::ContinueBtn() {
    if (open) Close();
}

void TutorialStartEndDialog::Close() {
    open = false;
    Bg->Fade(0, 0.2f);
    Container->Fade(0, 0.25f).Then(this, [this] {
        // Open may have been called again during the fade.
        if (!open) Owner().SetActive(false);
    });
}

}  // namespace Game
