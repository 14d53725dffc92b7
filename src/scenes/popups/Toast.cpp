/*
 * Builds the toast parked at the popup's out-of-view offset and fully transparent, then hands
 * PopupNotEnough its label and a disable time of 2.
 */
#include "game/shell/PopupNotEnough.h"
#include "scenes/popups/Popups.h"

namespace Scenes {

void ToastTemplate(Object& toast) {
    toast.Name = "Toast";
    toast.Docked(Anchor::Top).At(0, PopupNotEnough::OutOfView).Sized(1000, 148);
    toast.Add<Image>(Sprite("kit/panel"));
    toast.Add<CanvasGroup>().Alpha = 0;
    Kit::AddImage(toast, "icons/warning", {-420, 2}, {64, 64}).Tint = Theme::PaleGold;

    PopupNotEnough& popup = toast.Add<PopupNotEnough>();
    popup.TimeToDisable = 2;
    popup.TextToDisplayText = Kit::AddLabel(toast, Theme::Plain, 40, {34, 2}, {810, 60});
}

}  // namespace Scenes
