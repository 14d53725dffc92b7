/*
 * The scale falls evenly from 1 at the centre to 0.5 at distance 5, then drops straight to 0.
 */
#include "game/shell/widgets/ScrollrectScaling.h"

namespace Game {
namespace {

constexpr float HalfSizeAt = 5;

}  // namespace

void ScrollrectScaling::OnLateUpdate() {
    const float distance = DistanceFromCentre();
    const float size = distance > HalfSizeAt ? 0 : 1 - distance / (2 * HalfSizeAt);
    Owner().Scale = {size, size};
}

}  // namespace Game
