#pragma once

#include "game/Prelude.h"

namespace Game {

/// The table's buttons and containers that the marketing panel hides, shows and rebinds.
class MarketingComponents : public Component {
public:
    /// A second, plainer set of table buttons for recordings, hidden until the panel shows it.
    Ref<Object> MarketingContainerPlayingPhase;
    Ref<Button> AlternativeHitBtn, AlternativeStandBtn, AlternativeDoubleBtn, AlternativeSplitBtn;
    Ref<Object> MarketingContainerBettingPhase;
    Ref<Button> AlternativeDealBtn;

    // The table's own.
    Ref<Object> DealBtn, ClearBtn, DoubleBtn, RepeatBtn, ChipScrollrectBtn, SurrenderBtn, HintBtn, LuckyReminderBtn,
        StandBtn, HitBtn, DoubleDownBtn, SplitBtn;
};

}  // namespace Game
