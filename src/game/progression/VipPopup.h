#pragma once

#include "game/Prelude.h"

namespace Game {

/// Tells of a change in VIP points. It has no template yet.
class VipPopup : public Component {
public:
    void SetPopup(int64_t /*previousVip*/, int64_t /*indexOfVip*/, bool /*increase*/, int /*howManeVipsPassed*/) {}
};

}  // namespace Game
