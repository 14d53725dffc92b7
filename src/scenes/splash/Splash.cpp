#include "scenes/splash/Splash.h"

#include "game/shell/ConnectionPopup.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/Splash.h"
#include "game/shell/TimeManipulationPopup.h"

namespace Scenes {
namespace {

constexpr float BarWidth = 900;

/// A dark layer that takes every touch, faded out.
Image& AddCover(Object& parent, float alpha) {
    Image& cover = Kit::AddImage(parent, "");
    cover.Solid = true;
    cover.Tint = Theme::Night.WithAlpha(alpha);
    cover.Owner().Stretched(-200, 0).Add<TouchTarget>().CatchesWhenClear = true;
    return cover;
}

/// A panel with an icon, a title and a sentence: how the game says that it cannot go on yet.
Object& AddNotice(Object& parent, std::string_view icon, std::string titleTerm, std::string messageTerm) {
    Object& panel = Kit::AddPanel(parent, {}, {980, 560});
    Kit::AddRibbon(panel, Kit::Hue::Red, {0, 258}, 700).SetTerm(std::move(titleTerm));
    Kit::AddImage(panel, icon, {0, 70}, {200, 200});
    Kit::AddParagraph(panel, std::move(messageTerm), {0, -140}, {820, 170});
    return panel;
}

void AddTimeNotice(Object& front, Splash& splash) {
    Object& notice = front.AddChild("TimeManipulation").Stretched();
    TimeManipulationPopup& popup = notice.Add<TimeManipulationPopup>();
    popup.Bg = AddCover(notice, 0);
    popup.Container = AddNotice(notice, "icons/clock_warning", "Clock.Title", "Clock.Message").Add<CanvasGroup>();
    notice.SetActive(false);
    splash.TimeManipulationPopupScript = popup;
}

}  // namespace

void ConnectionOverlayTemplate(Object& overlay) {
    overlay.Name = "ConnectionOverlay";
    AddCover(overlay, 0).Tint.a = 0;
    Object& message = overlay.AddChild("Message").Stretched();
    message.Add<CanvasGroup>().Alpha = 0;
    AddNotice(message, "icons/no_connection", "Connection.Title", "Connection.Message");
}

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
