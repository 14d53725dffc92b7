#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The lobby: the profile header, the six tables and the way to every screen.
void BuildMenu(Object& root);

// Its parts. Each builds under `parent`, and fills the fields of the components on `manager`.

inline constexpr float HeaderHeight = 150;

/// The player's avatar, name, balance and VIP level, along the top edge.
void AddProfileHeader(Object& parent, Object& manager);
/// The row of table cards below the header, with its two arrows.
void AddTableCards(Object& parent, Object& manager);

}  // namespace Scenes
