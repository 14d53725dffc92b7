/*
 * Adds up, stacks, moves and removes lists of chips; an empty list is worth 0 and moves nothing.
 */
#include "game/table/Chip.h"

namespace Game {

int64_t Worth(const Chips& chips) {
    int64_t sum = 0;
    for (const Ref<Chip>& chip : chips) sum += chip->ValueOfChip;
    return sum;
}

std::vector<int> Denominations(const Chips& chips) {
    std::vector<int> indices;
    for (const Ref<Chip>& chip : chips) indices.push_back(chip->IndexOfChip);
    return indices;
}

Vec2 PlaceInStack(Vec2 foot, size_t index) {
    return foot + Vec2{0, Chip::Thickness * static_cast<float>(index)};
}

void FlyIntoStack(const Chips& chips, Vec2 foot, size_t below) {
    for (const Ref<Chip>& chip : chips) {
        chip->Owner().ScaleTo(Chip::ScaleOnFelt, Chip::FlightTime);
        // Each chip takes the next place up: with two chips below, the first lands 10 above the
        // foot and the next 15.
        chip->Owner().LocalMove(PlaceInStack(foot, below++), Chip::FlightTime);
    }
}

void FlyTo(const Chips& chips, const Object& target) {
    for (const Ref<Chip>& chip : chips) chip->Owner().WorldMove(target.WorldPosition(), Chip::FlightTime);
}

void DestroyAll(const Chips& chips) {
    for (const Ref<Chip>& chip : chips) chip->Owner().Destroy();
}

}  // namespace Game
