/*
 * Builds the pause menu and the question asked before leaving the table. SwitchToMenu holds both
 * and answers their buttons, except for the settings button, which goes to SettingsManager. Both
 * components must be on the manager before AddPauseMenu runs, as their pointers go straight into
 * the handlers.
 */
#include "game/shell/PopupMotion.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SettingsManager.h"
#include "game/table/SwitchToMenu.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

void AddLeaveConfirmation(Object& parent, SwitchToMenu& menu) {
    Object& popup = parent.AddChild("LeaveConfirmation");
    PopupMotion& motion = Kit::MakePopup(popup, "Leave.Title", {940, 520});
    // Lets SwitchToMenu reach the popup when the Leave button asks for it, and close it again on
    // No.
    menu.LeaveTablePopup = motion;
    Object& panel = motion.Container->Owner();
    Kit::AddParagraph(panel, "Leave.Question", {0, 45}, {800, 170});
    Kit::AddButton(panel, "Yes", {-185, -145}, {.hue = Kit::Hue::Red, .term = "Leave.Yes"})
        .OnClick.Add(&menu, &SwitchToMenu::YesBtn);
    Kit::AddButton(panel, "No", {185, -145}, {.term = "Common.No"}).OnClick.Add(&menu, &SwitchToMenu::ClosePopup);
}

}  // namespace

void AddPauseMenu(Object& parent, Object& manager) {
    SwitchToMenu* menu = manager.Get<SwitchToMenu>();
    ScreenMotion& screen = Kit::AddScreen(parent, "Pause.Title", Kit::Backdrop::Dimmed);
    menu->PauseMenu = screen;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(menu, &SwitchToMenu::ClosePauseMenu);

    // Fills the screen, so that a press beside the panel closes the menu. It is added before the
    // panel and so lies behind it; added later, it would cover the panel's buttons.
    Object& outside = screen.Content->Owner().AddChild("Close").Stretched();
    Button& dimmer = outside.Add<Button>();
    dimmer.OnClick.Add(menu, &SwitchToMenu::ClosePauseMenu);

    Object& panel = Kit::AddPanel(screen.Content->Owner(), {0, 42}, {640, 560});
    Kit::AddButton(panel, "Resume", {0, 144}, {Kit::Hue::Green, "Pause.Resume", "icons/deal", {480, 120}})
        .OnClick.Add(menu, &SwitchToMenu::ClosePauseMenu);
    // The settings open over the menu, which is there again when they close. Leaving keeps its place below.
    Kit::AddButton(panel, "Settings", {0, 0}, {Kit::Hue::Blue, "Settings.Title", "icons/settings", {480, 120}})
        .OnClick.Add(manager.Get<SettingsManager>(), &SettingsManager::OpenSettingsButton);
    Kit::AddButton(panel, "Leave", {0, -144}, {Kit::Hue::Red, "Pause.Leave", "icons/leave", {480, 120}})
        .OnClick.Add(menu, &SwitchToMenu::OpenLeaveTableOffer);

    // Added to the same parent after the screen, so the question appears in front of the menu.
    AddLeaveConfirmation(parent, *menu);
}

}  // namespace Scenes
