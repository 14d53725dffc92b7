/*
 * Builds the common frames of a scene: the canvas, a popup, and a full screen with a top bar. The
 * popup and screen builders create their objects, then store references to them in a motion
 * component, through which the parts are reached later. Both leave their object inactive and its
 * backdrop clear, so nothing shows until it is brought in.
 */
#include "engine/ui/TouchReceiver.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/widgets/CanvasScalerAccordingResolution.h"
#include "game/shell/widgets/SaveAreaResponsivity.h"
#include "scenes/kit/Kit.h"

namespace Scenes::Kit {
namespace {

/// Covers the screen, a notch's strip included, and takes every touch from the moment it is there.
Image& AddBackdrop(Object& parent, Backdrop kind) {
    Image& backdrop = AddImage(parent, kind == Backdrop::Opaque ? "kit/backdrop" : "");
    backdrop.Solid = backdrop.Crops = true;
    backdrop.Tint = (kind == Backdrop::Opaque ? White : Theme::Night).WithAlpha(0);
    backdrop.Owner().Stretched(-200, 0).Add<TouchTarget>().CatchesWhenClear = true;
    return backdrop;
}

}  // namespace

// Callers pick these layers by number, so their order matters: child 0 is the scenery, which fills
// the canvas, and child 1 is the safe area. A child added before them would shift both.
Object& AddCanvas(Object& root) {
    Object& canvas = root.AddChild("Canvas").Stretched();
    canvas.Add<CanvasScalerAccordingResolution>();
    canvas.Add<TouchReceiver>();
    canvas.AddChild("Scenery").Stretched();
    canvas.AddChild("SafeArea").Stretched().Add<SaveAreaResponsivity>();
    return canvas;
}

PopupMotion& MakePopup(Object& object, std::string titleTerm, Vec2 size) {
    PopupMotion& motion = object.Stretched().Add<PopupMotion>();
    motion.Bg = AddBackdrop(object, Backdrop::Dimmed);

    Object& panel = AddPanel(object, {}, size);
    AddRibbon(panel, Hue::Red, {0, size.y / 2 - 22}, size.x * 0.72f).SetTerm(std::move(titleTerm));
    motion.Container = panel.Add<CanvasGroup>();
    motion.Container->Alpha = 0;
    object.SetActive(false);
    return motion;
}

ScreenMotion& AddScreen(Object& parent, std::string titleTerm, Backdrop backdrop) {
    // The term also serves as the object's name, and has to be read here, before the title label
    // below moves the string away.
    Object& screen = parent.AddChild(titleTerm).Stretched();
    screen.ReadyAhead = true;
    ScreenMotion& motion = screen.Add<ScreenMotion>();
    motion.Background = AddBackdrop(screen, backdrop);
    motion.BackgroundAlpha = backdrop == Backdrop::Opaque ? 1 : 0.7f;
    motion.Content = AddGroup(screen, "Content");
    motion.TopBar = AddGroup(screen, "TopBar");

    constexpr float barLift = 8;  // the bar's shadow hangs below it
    // Once the anchors sit on both top corners, the width of 400 is added to the parent's: under a
    // parent 1920 wide the bar is 2320, 200 past either side. The line inside is inset by the same
    // 200, so the title and arrow are placed from the screen's real edges.
    Object& bar = AddImage(motion.TopBar->Owner(), "kit/top_bar", {}, {400, 128}).Owner().Docked(Anchor::Top);
    bar.AnchorMin = Anchor::TopLeft;
    bar.AnchorMax = Anchor::TopRight;
    bar.Add<TouchTarget>();
    Object& line = bar.AddChild("Line").Stretched(200, 0).At(0, barLift);
    motion.TopBarNameOfScreen = AddLabel(line, Theme::Golden, 60, {0, ScreenMotion::TitleHidden}, {900, 80})
                                    .SetTerm(std::move(titleTerm))
                                    .Owner();

    Object& arrow =
        AddImage(line, "kit/back_tab", {ScreenMotion::ArrowHidden, 0}, {420, 96}).Owner().Docked(Anchor::Left);
    AddImage(arrow, "icons/back", {-68, 0}).Owner().Docked(Anchor::Right);
    MakeButton(arrow, "Close");
    motion.TopBarBackArrow = arrow;
    screen.SetActive(false);
    return motion;
}

}  // namespace Scenes::Kit
