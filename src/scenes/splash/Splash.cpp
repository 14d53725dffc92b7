#include "scenes/splash/Splash.h"

#include "game/shell/ConnectionPopup.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/Splash.h"
#include "game/shell/TimeManipulationPopup.h"
#include "scenes/popups/Popups.h"

namespace Scenes {
namespace {

constexpr float BarWidth = 900;

void AddTimeNotice(Object& front, Splash& splash) {
    Object& notice = front.AddChild("TimeManipulation").Stretched();
    TimeManipulationPopup& popup = notice.Add<TimeManipulationPopup>();
    popup.Bg = AddNoticeCover(notice);
    popup.Container = AddNotice(notice, "icons/clock_warning", "Clock.Title", "Clock.Message").Add<CanvasGroup>();
    notice.SetActive(false);
    splash.TimeManipulationPopupScript = popup;
}

}  // namespace

void BuildSplash(Object& root) {
    Object& canvas = Kit::AddCanvas(root);
    Object& scenery = canvas.Child(0);
    Object& front = canvas.Child(1);

    Image& backdrop = Kit::AddImage(scenery, "splash/backdrop");
    backdrop.Crops = true;
    backdrop.Owner().Stretched();
    Kit::AddImage(front, "splash/emblem", {0, 150});

    Object& progress = front.AddChild("Progress").Docked(Anchor::Bottom).At(0, 110).Sized(BarWidth, 260);
    Image& track = Kit::AddImage(progress, "kit/bar_track", {0, 105}, {BarWidth, 44});
    Image& fill = Kit::AddImage(track.Owner(), "kit/bar_fill");
    fill.Owner().Stretched(5, 5);
    fill.Tint = Theme::Gold;
    fill.FillAmount = 0;
    Text& percent = Kit::AddLabel(progress, Theme::Golden, 96, {0, -35}, {500, 190});
    percent.SetTerm("Splash.Loading");

    Object& manager = root.AddChild("SplashManager");
    manager.Tag = "SplashManager";
    manager.Add<SdksInitialization>();
    Splash& splash = manager.Add<Splash>();
    splash.ProgressBarImage = fill;
    splash.ProgressText = percent;
    ConnectionPopup& connection = manager.Add<ConnectionPopup>();
    connection.ConnectionPrefab = ConnectionOverlayTemplate;
    connection.ParentObject = front;
    connection.SetEnabled(false);

    AddTimeNotice(front, splash);
}

}  // namespace Scenes
