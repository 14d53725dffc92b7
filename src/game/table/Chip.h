#pragma once

#include "game/Prelude.h"

namespace Game {

class Chip : public Component {
public:
    /// Every flight of a chip takes this long.
    static constexpr float FlightTime = 0.4f;
    /// Chips on the felt are smaller than those in the rack.
    static constexpr float ScaleOnFelt = 0.8f;
    /// How much higher each chip of a stack lies than the one below.
    static constexpr float Thickness = 5;

    int64_t ValueOfChip = 0;
    int IndexOfChip = 0;
};

using Chips = std::vector<Ref<Chip>>;

int64_t Worth(const Chips& chips);
std::vector<int> Denominations(const Chips& chips);
/// The place of chip `index` in a stack that stands at `foot`.
Vec2 PlaceInStack(Vec2 foot, size_t index);
/// Sets them flying into a stack at `foot`, in their parent's space, above `below` chips already there.
void FlyIntoStack(const Chips& chips, Vec2 foot, size_t below = 0);
void FlyTo(const Chips& chips, const Object& target);
void DestroyAll(const Chips& chips);

}  // namespace Game
