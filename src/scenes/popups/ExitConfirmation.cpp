/*
 * Builds the quit question with two buttons, each bound directly to a method of the
 * ExitConfirmationPopup on the same object. That component is added first because the click
 * handlers need its address, and it keeps no reference to the buttons.
 */
#include "game/shell/ExitConfirmationPopup.h"
#include "game/shell/PopupMotion.h"
#include "scenes/popups/Popups.h"

namespace Scenes {

void ExitConfirmationTemplate(Object& popup) {
    popup.Name = "ExitConfirmation";
    ExitConfirmationPopup& exit = popup.Add<ExitConfirmationPopup>();
    Object& panel = Kit::MakePopup(popup, "Exit.Title", {860, 470}).Container->Owner();
    Kit::AddParagraph(panel, "Exit.Question", {0, 50}, {700, 140});
    Kit::AddButton(panel, "Quit", {-175, -115}, {.hue = Kit::Hue::Red, .term = "Common.Quit"})
        .OnClick.Add(&exit, &ExitConfirmationPopup::YesBtn);
    Kit::AddButton(panel, "No", {175, -115}, {.term = "Common.No"}).OnClick.Add(&exit, &ExitConfirmationPopup::NoBtn);
}

}  // namespace Scenes
