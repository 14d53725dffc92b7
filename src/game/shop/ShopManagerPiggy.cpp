/*
 * Draws the piggy bank in the shop and at the table, chooses how it is broken and pays it out. A
 * press goes to PiggyButton, which turns away an empty bank, sends a free break straight to
 * BuyPiggy and leaves a paid one to the product's reward. BuyPiggy pays, empties the bank, saves,
 * and then redraws through SetPiggy, which also updates the table's bar.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/progression/AchievementsManager.h"
#include "game/services/Analytics.h"
#include "game/shell/PopupController.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/shop/PiggyBreakAnim.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

constexpr std::string_view BreakTypes[] = {"Free", "Ad", "Paid"};

Zelmor::Sdk::IAPItem& PiggyProduct() {
    return *Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(SdksInitialization::blackjackPiggy);
}

}  // namespace

// Worked out whenever it is paid, so that a loss that lands while the shop is open is paid with the rest; in whole
// numbers, so that 105 at 100 % pays 105.
int64_t ShopManager::PiggyPayout() {
    const SaveSystem& save = *SaveSystem::Instance;
    // The amount is widened before the multiplication, which could pass 32 bits: 30,000,000 at 150
    // % goes through 4,500,000,000 to give 45,000,000. The division comes last and drops the
    // fraction, so 105 at 50 % pays 52.
    return int64_t{save.PiggyCollectedAmount} * GameUtil::GetPercentilOfCashbackPiggy(save.VipPoints) / 100;
}

void ShopManager::SetPiggy() {
    const SaveSystem& save = *SaveSystem::Instance;
    const int32_t amount = shownPiggyAmount = save.PiggyCollectedAmount;

    Button& button = *PiggyBuyBtn->Get<Button>();
    button.OnClick.Remove(this);
    button.OnClick.Add(this, &ShopManager::PiggyButton);
    Text& label = *PiggyBuyBtn->Child(0).Get<Text>();
    // PiggyButton tests the same count, so a price shows only when no free break is left.
    if (save.PiggyFreeOpenLeft > 0) {
        label.Set(Format("{0}", Translate("Piggy.Break")));
    } else {
        label.Set(Format("{0} {1}", Translate("Piggy.Break"), PiggyProduct().ActiveItem().Price()));
    }

    PiggyCollectedText->Set(Format("{0}", GameUtil::IntToTextShortCut(amount)));
    const int percent = GameUtil::GetPercentilOfCashbackPiggy(save.VipPoints);
    PiggyPercentCashbackText->Set(Format("{0}% {1}", percent, Translate("Shop.Cashback")));
    piggyMoneyBack = PiggyPayout();
    PiggyCashback->Set(
        Format("<sprite=\"piggy_chip\" name=\"piggy_chip\">{0}", GameUtil::IntToTextShortCut(piggyMoneyBack)));

    const int64_t cap = GameUtil::GetPiggyCap(save.VipPoints);
    if (amount >= cap) {
        // A call while the loop is running does nothing, so redrawing a full piggy bank does not
        // restart the blows.
        PiggyBuyBtn->Get<PiggyBreakAnim>()->StartHammerAnim();
    } else {
        StopHammer();
    }
    PiggyProgressBarOnPiggy->SetBar(static_cast<double>(cap), static_cast<double>(amount));
    SetPiggyProgressBarGame();
}

// The way to break it is chosen at the press, from the piggy bank as it is then.
void ShopManager::PiggyButton() {
    const SaveSystem& save = *SaveSystem::Instance;
    if (save.PiggyCollectedAmount <= 0) return PiggyIsEmpty();
    // PiggyBreakCounter does not yet include this break, so 1 means that the second one is being
    // made. The two free states differ only in the name sent to Analytics; both pay the same and
    // use up one free break.
    if (save.PiggyFreeOpenLeft > 0) return BuyPiggy(save.PiggyBreakCounter == 1 ? FreeBreakReportedAsAd : FreeBreak);
    // The product's reward makes the break.
    PiggyProduct().AddProduct();
}

void ShopManager::PiggyIsEmpty() {
    if (auto* popups = Get<PopupController>()) popups->PopupNotEnoughtSpawn(Translate("Piggy.Empty"));
}

void ShopManager::StopHammer() {
    if (PiggyBuyBtn) PiggyBuyBtn->Get<PiggyBreakAnim>()->StopHammerAnim();
}

void ShopManager::BuyPiggy(int state) {
    // Has to be read before the amount is set to 0 below; the same value is reported, added to the
    // chips and saved.
    const int64_t payout = PiggyPayout();
    if (auto* achievements = Get<AchievementsManager>()) achievements->AddToAchievements({.breakPiggy = 1});
    SoundManager::Instance->PiggyBreak();
    // The state is the index into BreakTypes, so one outside 0 to 2 still pays out but is not
    // reported.
    if (state >= FreeBreak && state <= PaidBreak) Analytics::PiggyBreak(BreakTypes[state], payout);

    SaveSystem& save = *SaveSystem::Instance;
    save.ChipsInGame += payout;
    save.PiggyCollectedAmount = 0;
    ++save.PiggyBreakCounter;
    if (state == FreeBreak || state == FreeBreakReportedAsAd) --save.PiggyFreeOpenLeft;
    save.Save();
    // The payout is saved by this point; what follows only draws, and it needs the shop's button.
    if (!PiggyBuyBtn) return;
    SetPiggy();
    AnimateClaim(ClaimIcons, ListOfChipsPrefab, *PiggyBuyBtn);
}

void ShopManager::SetPiggyProgressBarGame() {
    if (!PiggyProgressBarGameplay || !PiggyBuyBtnImageGame) return;
    const SaveSystem& save = *SaveSystem::Instance;
    const int64_t cap = GameUtil::GetPiggyCap(save.VipPoints);
    // The bar gets the cap at most: 1,200 collected against a cap of 1,000 is drawn as 1,000.
    PiggyProgressBarGameplay->SetBar(static_cast<double>(cap),
                                     static_cast<double>(std::min<int64_t>(save.PiggyCollectedAmount, cap)));
    ShakeAnim& shake = *PiggyBuyBtnImageGame->Get<ShakeAnim>();
    save.PiggyCollectedAmount >= cap ? shake.StartAnimation() : shake.StopAnimation();
}

void ShopManager::PiggyBuyBtnImgAnim() {
    // A scale other than 1 means that an earlier punch is still at work, and a new one is not laid
    // over it.
    if (!PiggyBuyBtnImageGame || PiggyBuyBtnImageGame->Scale.x != 1) return;
    PiggyBuyBtnImageGame->PunchScale({0.2f, 0.2f}, 0.2f).Then(this, [this] {
        // If the punch ends slightly off 1, the scale is brought back; otherwise the test above
        // would refuse the punches that come later.
        if (PiggyBuyBtnImageGame->Scale.x != 1) PiggyBuyBtnImageGame->ScaleTo(1, 0.1f);
    });
}

}  // namespace Game
