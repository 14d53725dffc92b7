#pragma once

#include "game/Prelude.h"

namespace Game {

/// The popup that sells VIP points alone, in three sizes.
class VipBundlePack : public Component {
public:
    enum class type { small, medium, large };

    void Open(type size);
};

}  // namespace Game
