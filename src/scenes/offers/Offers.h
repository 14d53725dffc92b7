#pragma once

#include "scenes/kit/Kit.h"

namespace Game {
class SpecialOffersManager;
}

namespace Scenes {

/// Gives the scene's SpecialOffersManager its wallet, its pack icons and the pack offers, which open under
/// `parent`. The lobby and the table each call it once, after their screens.
void AddOffers(Object& manager, Object& parent);

// Its parts.

/// The starter, golden, higher-table and rules-pack offers, in one holder that keeps below an open screen.
void AddPackPopups(Object& parent, SpecialOffersManager& offers);
/// The access pack, opened over the lobby for a table that the player cannot afford.
void AccessPackTemplate(Object& popup);

}  // namespace Scenes
