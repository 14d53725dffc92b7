#pragma once

#include "game/Prelude.h"

namespace Game {

class ProgressBar;

/// So far, the piggy bank as the table shows it.
class ShopManager : public Component {
public:
    /// Both are empty outside the table.
    Ref<ProgressBar> PiggyProgressBarGameplay;
    /// Carries the ShakeAnim that tells of a full piggy bank.
    Ref<Object> PiggyBuyBtnImageGame;

    void SetPiggyProgressBarGame();
    void PiggyBuyBtnImgAnim();

    void OnStart() override { SetPiggyProgressBarGame(); }
};

}  // namespace Game
