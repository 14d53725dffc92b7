#pragma once

#include "game/table/ResultLabel.h"
#include "game/table/TableData.h"
#include "scenes/kit/Kit.h"

namespace Scenes {

void BuildGameplay(Object& root, const TableData& data);

// Its parts. Each builds under `parent`, and fills the fields of the components on `manager`.

/// The room, the felt and what is printed on it, and the three places.
void AddFelt(Object& parent, Object& manager);
/// The chip tray, the discard tray, the shoe and the dealer's hand.
void AddDealersSide(Object& parent, Object& manager, const TableData& data);
/// The betting and playing panels, and the insurance button.
void AddPanels(Object& parent, Object& manager);
/// What keeps to the screen's corners.
void AddHud(Object& parent, Object& manager);
void AddPauseMenu(Object& parent, Object& manager);

void SeatTemplate(Object& seat);
Template ChipTemplate(int denomination);
/// A hidden result flag for the hand in `holder`.
ResultLabel& AddResultLabel(Object& holder);

}  // namespace Scenes
