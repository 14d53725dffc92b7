#pragma once

#include "engine/text/Text.h"
#include "game/shell/widgets/SlidingBar.h"

namespace Game {

/// The VIP bar: it slides sideways, never past its ends, while two labels count the points.
class ProgressBarAdvance : public SlidingBar {
public:
    /// The level and the points held.
    Ref<Text> ActualStateText;
    /// The points missing for the next level.
    Ref<Text> ToNextStateText;

    /// Slides the bar to `current`, and counts there from `previousVip`.
    void SetBar(double maxValue, double current, double previousVip);
    /// Puts the bar at `current` at once and leaves the labels alone.
    void SetActualPoints(double maxValue, double current);

    void OnUpdate() override;

private:
    float ClampedPositionOf(double maxValue, double current) const;
    void ShowCount();

    double initialNumber = 0, desiredNumber = 0;
    /// How far the count has come, from 0 to 1.
    double counted = 1;
};

}  // namespace Game
