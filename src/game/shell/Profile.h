#pragma once

#include "game/Prelude.h"

namespace Game {

/// The header with the player's chips and VIP points. No scene shows one yet.
class Profile : public Component {
public:
    /// The balance, where chips that the player receives fly to.
    Ref<Text> ChipText;

    void SetChipsAndVip(bool /*chipsAnim*/, bool /*vipAnim*/) {}
};

}  // namespace Game
