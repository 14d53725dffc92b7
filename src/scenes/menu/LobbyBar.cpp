/*
 * Builds the lobby's bottom bar in three steps: an empty bar, one slot for each button, then a
 * layout pass that needs the final number of slots.
 */
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

constexpr float ButtonSize = 118, Pitch = 190;

}  // namespace

Object& AddLobbyBar(Object& parent) {
    Object& bar = Kit::AddImage(parent, "kit/dock", {0, 0}, {Pitch, BarHeight}).Owner().Docked(Anchor::Bottom);
    bar.Name = "LobbyBar";
    bar.Add<TouchTarget>();
    return bar;
}

Button& AddLobbyBarButton(Object& bar, std::string name, std::string_view icon, std::string term) {
    Object& slot = bar.AddChild(name + "Slot").Sized(Pitch, BarHeight);
    Button& button = Kit::AddRoundButton(slot, std::move(name), Kit::Hue::Navy, icon, {0, 16}, ButtonSize);
    Kit::AddLabel(slot, Theme::Outlined, 28, {0, -BarHeight / 2 + 22}, {Pitch - 10, 36}).SetTerm(std::move(term));
    return button;
}

// Call it once, after the last button: the change to the tables adds to what is there, so a second
// call would shrink them again.
void ArrangeLobbyBar(Object& bar, Object& tables) {
    const size_t count = bar.ChildCount();
    if (count == 0) {
        bar.SetActive(false);
        return;
    }
    // Three buttons make the bar 190 * 3 + 80 = 650 wide and stand at -190, 0 and 190.
    bar.SizeDelta.x = Pitch * static_cast<float>(count) + 80;
    for (size_t i = 0; i < count; ++i) {
        bar.Child(i).At(Pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0);
    }
    // The tables make room for it.
    tables.SizeDelta.y -= BarHeight;
    // Less height alone would draw both edges in by 85. Lifting the row by 85 puts its top edge
    // back and frees the whole 170 below.
    tables.AnchoredPosition.y += BarHeight / 2;
}

}  // namespace Scenes
