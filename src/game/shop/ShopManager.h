#pragma once

#include "game/Prelude.h"

namespace Game {

class ProgressBar;

/// The shop screen, with its piggy bank and ad wall, and the piggy bank as the table shows it.
class ShopManager : public Component {
public:
    /// How a break of the piggy bank was paid for.
    static constexpr int FreeBreak = 0, FreeBreakReportedAsAd = 1, PaidBreak = 2;

    /// Active exactly while the shop is open.
    Ref<Object> ShopContainer;
    /// Both are empty outside the table.
    Ref<ProgressBar> PiggyProgressBarGameplay;
    /// Carries the ShakeAnim that tells of a full piggy bank.
    Ref<Object> PiggyBuyBtnImageGame;
    std::vector<Ref<Object>> ListOfSpecialOffer;  // the out-of-chips popups that are open now

    void OpenShopButton();
    void BackShopBtn();
    /// Breaks the piggy bank and pays out what it holds.
    void BuyPiggy(int state);

    void SetPiggyProgressBarGame();
    void PiggyBuyBtnImgAnim();

    void OnStart() override { SetPiggyProgressBarGame(); }
};

}  // namespace Game
