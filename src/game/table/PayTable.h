#pragma once

#include "game/Prelude.h"

namespace Game {

/// The table's list of payouts. It has no panel yet.
class PayTable : public Component {
public:
    Ref<Object> SceneManager;

    void Open() {}
};

}  // namespace Game
