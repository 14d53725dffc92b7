#pragma once

#include "game/Prelude.h"

namespace Game {

/// Snaps the wheel strip to a wheel when a drag ends. A drag moves at most one wheel on from an end wheel.
class ScrollRectOnEndOfDrag : public Component {
public:
    static constexpr float SnapSeconds = 0.3f;

    /// The wheel that the last drag snapped to: 0 bronze, 1 silver, 2 gold. Only the end of a drag changes it.
    int wheel = 0;

    void OnEndDrag();
    void OnCreate() override;
};

}  // namespace Game
