#include "game/shop/ShopManager.h"

#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"

namespace Game {

void ShopManager::SetPiggyProgressBarGame() {
    if (!PiggyProgressBarGameplay) return;
    const SaveSystem& save = *SaveSystem::Instance;
    const int64_t cap = GameUtil::GetPiggyCap(save.VipPoints);
    PiggyProgressBarGameplay->SetBar(static_cast<double>(cap),
                                     static_cast<double>(std::min<int64_t>(save.PiggyCollectedAmount, cap)));
    ShakeAnim& shake = *PiggyBuyBtnImageGame->Get<ShakeAnim>();
    save.PiggyCollectedAmount >= cap ? shake.StartAnimation() : shake.StopAnimation();
}

void ShopManager::PiggyBuyBtnImgAnim() {
    if (PiggyBuyBtnImageGame && PiggyBuyBtnImageGame->Scale.x == 1) {
        PiggyBuyBtnImageGame->PunchScale({0.2f, 0.2f}, 0.2f);
    }
}

}  // namespace Game

namespace Game {

void ShopManager::OpenShopButton() {}

void ShopManager::BackShopBtn() {}

void ShopManager::BuyPiggy(int /*state*/) {}

}  // namespace Game
