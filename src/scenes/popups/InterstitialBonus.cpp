/*
 * Builds the chip bonus popup, with a picture, the amount, a sentence and a claim button. The
 * InterstitialPopup receives the claim button, a second button made from the backdrop, and a
 * template for the flying chip.
 */
#include "game/shell/InterstitialPopup.h"
#include "game/shell/PopupMotion.h"
#include "game/state/GameEconomy.h"
#include "scenes/popups/Popups.h"

namespace Scenes {
namespace {

constexpr Vec2 PanelSize{820, 800};
/// The 250 chip, which is the bonus.
constexpr int BonusChip = 6;

}  // namespace

void InterstitialPopupTemplate(Object& popup) {
    popup.Name = "ChipBonus";
    InterstitialPopup& bonus = popup.Add<InterstitialPopup>();
    PopupMotion& motion = Kit::MakePopup(popup, "Bonus.Title", PanelSize);
    bonus.Background = Kit::MakeButton(motion.Bg->Owner(), "Close");
    bonus.Background->ShowsState = false;

    Object& panel = motion.Container->Owner();
    Kit::AddSweep(Kit::AddImage(panel, "popups/chip_bonus", {0, 172}), {.seconds = 1, .rest = 3, .firstAfter = 0.6f});
    Object& amount = panel.AddChild("Amount").At(0, -52).Sized(400, 84);
    Kit::AddImage(amount, "icons/chip", {-95, 2}, {72, 72});
    // The amount comes from GameEconomy, but the flying chip's picture comes from BonusChip, so a
    // new bonus needs both changed.
    Kit::AddLabel(amount, Theme::Golden, 72, {35, 0}, {200, 84})
        .Set(Format("+{0}", GameEconomy::InterstitialAdsChipBonus));
    Kit::AddParagraph(panel, "Bonus.Text", {0, -160}, {720, 100});
    bonus.ClaimBtn = Kit::AddButton(panel, "Claim", {0, -305}, {.term = "Bonus.Claim", .size = {360, 108}});

    // The sprite must be set before SetNativeSize, which takes its size from it.
    bonus.ListOfChipsForAnim = {
        [](Object& chip) { chip.Add<Image>(Sprite(fmt::format("chips/{}", BonusChip))).SetNativeSize(); }};
}

}  // namespace Scenes
