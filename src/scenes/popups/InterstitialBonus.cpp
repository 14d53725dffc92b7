#include "game/shell/InterstitialPopup.h"
#include "game/shell/PopupMotion.h"
#include "game/state/GameEconomy.h"
#include "scenes/popups/Popups.h"

namespace Scenes {
namespace {

constexpr Vec2 PanelSize{820, 800};
/// The 250 chip, which is the bonus.
constexpr int BonusChip = 6;

/// A heap of chips in a glow.
void AddHero(Object& panel) {
    Object& hero = panel.AddChild("Hero").At(0, 165).Sized(420, 320);
    Kit::AddImage(hero, "kit/glow", {0, 0}, {420, 320}).Tint = Theme::Gold.WithAlpha(0.8f);
    constexpr struct {
        int chip;
        Vec2 at;
        float turn;
    } heap[] = {{8, {-96, -40}, -18}, {10, {96, -40}, 14}, {4, {-40, 40}, 8}, {BonusChip, {50, 24}, -6}};
    for (const auto& [chip, at, turn] : heap) {
        Kit::AddImage(hero, fmt::format("chips/{}", chip), at, {150, 150}).Owner().Rotation = turn;
    }
}

}  // namespace

void InterstitialPopupTemplate(Object& popup) {
    popup.Name = "ChipBonus";
    InterstitialPopup& bonus = popup.Add<InterstitialPopup>();
    PopupMotion& motion = Kit::MakePopup(popup, "Bonus.Title", PanelSize);
    bonus.Background = Kit::MakeButton(motion.Bg->Owner(), "Close");
    bonus.Background->ShowsState = false;

    Object& panel = motion.Container->Owner();
    AddHero(panel);
    Object& amount = panel.AddChild("Amount").At(0, -45).Sized(400, 84);
    Kit::AddImage(amount, "icons/chip", {-95, 2}, {72, 72});
    Kit::AddLabel(amount, Theme::Golden, 72, {35, 0}, {200, 84})
        .Set(Format("+{0}", GameEconomy::InterstitialAdsChipBonus));
    Kit::AddParagraph(panel, "Bonus.Text", {0, -155}, {720, 100});
    bonus.ClaimBtn = Kit::AddButton(panel, "Claim", {0, -305}, {.term = "Bonus.Claim", .size = {360, 108}});

    bonus.ListOfChipsForAnim = {
        [](Object& chip) { chip.Add<Image>(Sprite(fmt::format("chips/{}", BonusChip))).SetNativeSize(); }};
}

}  // namespace Scenes
