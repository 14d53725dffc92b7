#pragma once

#include "scenes/kit/Kit.h"

namespace Game {
class Profile;
}

namespace Scenes {

/// The lobby: the profile header, the six tables and the way to every screen.
void BuildMenu(Object& root);

// Its parts. Each builds under `parent`, and fills the fields of the components on `manager`.

inline constexpr float HeaderHeight = 150, BarHeight = 170;

/// The player's avatar, name, balance and VIP level, along the top edge.
void AddProfileHeader(Object& parent, Object& manager);
/// The profile header that a full screen shows above itself: in the lobby the lobby's own; at the table one that
/// all the screens share, which each shows while it is open. It starts inactive and transparent there.
struct ScreenHeader {
    Object& header;
    Profile& profile;
    /// Only at the table: the screen brings the header along, and takes it away again.
    bool comesAlong;
};
ScreenHeader GetScreenHeader(Object& manager, Object& parent);
/// The row of table cards below the header, with its two arrows.
Object& AddTableCards(Object& parent, Object& manager);

/// The bar of buttons along the bottom edge, to every screen of the lobby. Add its buttons, then arrange it.
Object& AddLobbyBar(Object& parent);
/// The next button of the bar, with its label below it.
Button& AddLobbyBarButton(Object& bar, std::string name, std::string_view icon, std::string term);
/// Spaces the buttons evenly, and takes room from the tables for them; a bar without buttons is hidden.
void ArrangeLobbyBar(Object& bar, Object& tables);

}  // namespace Scenes
