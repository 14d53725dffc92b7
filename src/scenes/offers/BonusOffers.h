#pragma once

#include "scenes/kit/Kit.h"

namespace Game {
class Profile;
}

namespace Scenes {

/// The VIP bundle, the leave-table offer and the out-of-chips offer, which open under `parent`. Add it after the
/// profile header.
void AddBonusOffers(Object& manager, Object& parent);

// Their templates. The leave-table offer's chips fly to `header`, which it shows while they fly.
void VipBundlePackTemplate(Object& popup);
void LeaveTableOfferTemplate(Object& popup, Object& header, Profile& profile);
void OutOfChipPopupTemplate(Object& popup);

}  // namespace Scenes
