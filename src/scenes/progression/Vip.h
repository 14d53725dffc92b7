#pragma once

#include "scenes/kit/Kit.h"

namespace Scenes {

/// The VIP screen with its six cards under `parent`, in the lobby or at the table, where it also adds the notice
/// that the period ends soon; and the popup that tells of a change in VIP points. Returns the component that opens
/// the screen.
VipManager& AddVip(Object& manager, Object& parent);
/// The popup that tells of a change in VIP points.
void VipPopupTemplate(Object& popup);

}  // namespace Scenes
