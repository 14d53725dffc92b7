/*
 * Builds the start-up screen on one canvas, with scenery behind and everything else in front, plus
 * a SplashManager object whose components run it. Splash is given the bar's fill and the label,
 * which start empty and on the loading term. The connection popup is created before the clock
 * notice, because the notice takes a reference to it. Both begin switched off.
 */
#include "scenes/splash/Splash.h"

#include "game/shell/ConnectionPopup.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/Splash.h"
#include "game/shell/TimeManipulationPopup.h"
#include "game/shell/widgets/LinkTextClick.h"
#include "platform/Settings.h"
#include "scenes/popups/Popups.h"

namespace Scenes {
namespace {

constexpr float BarWidth = 900;

// Splash gets the popup as its handle to the notice, since the notice's object is left inactive
// and shows nothing until it is activated.
void AddTimeNotice(Object& front, Splash& splash, ConnectionPopup& connection) {
    Object& notice = front.AddChild("TimeManipulation").Stretched();
    TimeManipulationPopup& popup = notice.Add<TimeManipulationPopup>();
    popup.Bg = AddNoticeCover(notice);
    Object& place = notice.AddChild("Place").Stretched();
    popup.Place = place;
    popup.Connection = connection;
    popup.Container = AddNotice(place, "icons/clock_warning", "Clock.Title", "Clock.Message").Add<CanvasGroup>();
    notice.SetActive(false);
    splash.TimeManipulationPopupScript = popup;
}

/// The line under the loading bar whose links open the terms and the privacy policy.
void AddConsent(Object& front) {
    // A shade keeps it clear of the chips on the felt behind.
    Image& shade = Kit::AddImage(front, "kit/glow", {}, {1700, 150});
    shade.Owner().Docked(Anchor::Bottom).At(0, -8);
    shade.Tint = Theme::Night.WithAlpha(0.75f);
    // As tall as a finger needs, about the line's middle, so that the links are easy to press.
    constexpr float lineMiddle = 60;
    Text& line = Kit::AddLabel(front, Theme::Plain, 34, {}, {1500, Theme::SmallestControl});
    // `At` sets the lower edge of an object docked at the bottom, so half the height is taken off
    // to bring the middle to 60: a height of 100 would put the edge at 10.
    line.Owner().Docked(Anchor::Bottom).At(0, lineMiddle - Theme::SmallestControl / 2);
    line.Owner().Name = "Consent";
    line.SetTerm("Splash.Consent");
    LinkTextClick& links = line.Owner().Add<LinkTextClick>();
    links.URL_TERMS_AND_CONDITIONS = Services().settings.Get("TermsLink");
    links.URL_PRIVACY_POLICY = Services().settings.Get("PrivacyLink");
    links.Reach = {Theme::SmallestControl, Theme::SmallestControl};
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

    // The box covers 110 to 370 above the bottom edge. Around its centre the track takes 83 to 127
    // and the label -130 to 60, which leaves 23 units between them.
    Object& progress = front.AddChild("Progress").Docked(Anchor::Bottom).At(0, 110).Sized(BarWidth, 260);
    Image& track = Kit::AddImage(progress, "kit/bar_track", {0, 105}, {BarWidth, 44});
    Image& fill = Kit::AddImage(track.Owner(), "kit/bar_fill");
    fill.Owner().Stretched(5, 5);
    fill.Tint = Theme::Gold;
    fill.FillAmount = 0;
    Text& percent = Kit::AddLabel(progress, Theme::Golden, 96, {0, -35}, {500, 190});
    percent.SetTerm("Splash.Loading");
    AddConsent(front);

    Object& manager = root.AddChild("SplashManager");
    manager.Tag = "SplashManager";
    manager.Add<SdksInitialization>();
    Splash& splash = manager.Add<Splash>();
    splash.ProgressBarImage = fill;
    splash.ProgressText = percent;
    ConnectionPopup& connection = manager.Add<ConnectionPopup>();
    connection.ConnectionPrefab = ConnectionOverlayTemplate;
    connection.ParentObject = front;
    // Disables the component and not its object, because SplashManager also carries Splash and
    // SdksInitialization, which have to run.
    connection.SetEnabled(false);

    AddTimeNotice(front, splash, connection);
}

}  // namespace Scenes
