/*
 * Runs the shop screen: opening it fills the cards, the no-ads offer and the piggy bank, and while
 * it is open OnUpdate refreshes the free-chips button and redraws what a new VIP level or piggy
 * amount has made stale. shownVipLevel and shownPiggyAmount hold what was last drawn; AdBtnSet and
 * AdBtnSet2 tell which state of the free-chips button is wired. Free chips are written to the save
 * before any animation, and the chips' flight carries the callback that refreshes the table.
 */
#include "game/shop/ShopManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/AchievementsManager.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SharedHeader.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/WheelLights.h"
#include "game/shop/AdWall.h"
#include "game/shop/OfferCard.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

constexpr float Step = 0.2f;
/// The strip sweeps from its first card to its last as the shop opens, to show what it holds.
constexpr float SweepDelay = 0.5f, SweepSeconds = 0.8f;
constexpr float NoAdsPriceShown = 0, NoAdsPriceHidden = 230;

bool AtTheTable() {
    return App::Current().Scenes.ActiveName() == "Gameplay";
}

}  // namespace

void ShopManager::OnStart() {
    if (AdwallScript) AdwallScript->ShopManagerScript = *this;
    SetPiggyProgressBarGame();
    const SaveSystem& save = *SaveSystem::Instance;
    // A player who left the table with the out-of-chips offer unanswered comes back to the shop.
    if (App::Current().Scenes.ActiveName() == "Menu" && save.OutOfChipsPopupIgnored &&
        save.ChipsInGame < GameUtil::GetMinBetAtTable(save.Table)) {
        // SpawnOutOfChip raises the flag at the table. Chips equal to the table's minimum bet are
        // enough to keep the shop shut.
        OpenShopButton();
    }
}

void ShopManager::OnUpdate() {
    if (!IsOpen()) return;
    SetFreeChipsButton();
    // A VIP change while the shop is open (an upgrade, a wheel's prize) changes what each pack grants, and a loss
    // behind the shop fills the piggy bank: the shop shows what a press would now give.
    const SaveSystem& save = *SaveSystem::Instance;
    // SetShop draws the piggy bank as well, so one branch is enough when both values have changed.
    // Each branch records what it drew, which keeps the next frame from drawing it again.
    if (GameUtil::GetIndexOfVipFromVipPoints(save.VipPoints) != shownVipLevel) {
        SetShop();
    } else if (save.PiggyCollectedAmount != shownPiggyAmount) {
        SetPiggy();
    }
}

bool ShopManager::IsOpen() const {
    return Screen && Screen->IsOpen();
}

void ShopManager::OpenShopButton() {
    if (!Screen || !Screen->Open()) return;
    if (AdwallScript) AdwallScript->Set();
    // With both flags clear, the next SetFreeChipsButton that finds a trusted clock wires the
    // button and sets the lights afresh, whichever side of the lock it is on.
    AdBtnSet = AdBtnSet2 = false;
    ScrollRect->SetPosition(0);
    ShowProfile(true);
    SetShop();
    // Comes after SetShop, which fixes the strip's width; the sweep starts from the position 0 set
    // above.
    ScrollRect->ScrollTo(1, SweepSeconds).Delay(SweepDelay);
    BackBtnScreenManager::OpenScreen({this, &ShopManager::BackShopBtn});
}

void ShopManager::BackShopBtn() {
    BackBtnScreenManager::CloseScreen({this, &ShopManager::BackShopBtn});
    if (!Screen || !Screen->Close()) return;
    AdBtnSet = AdBtnSet2 = false;
    // The hammer's loop has no end of its own and would go on striking behind the closed shop. A
    // blow that has already begun still plays out.
    StopHammer();
    ShowProfile(false);
}

void ShopManager::ShowProfile(bool show) {
    // At the table the header follows the shop's backdrop in.
    if (SharedHeader* header = Profile ? Profile->Get<SharedHeader>() : nullptr)
        header->Hold(*this, show, show ? Step : 0);
}

void ShopManager::ScrollRectButtonLeft() {
    const float at = ScrollRect->Position();
    if (at > 0) ScrollRect->ScrollTo(at - ScrollRectPosMove, Step);
}

void ShopManager::ScrollRectButtonRight() {
    const float at = ScrollRect->Position();
    if (at < 1) ScrollRect->ScrollTo(at + ScrollRectPosMove, Step);
}

void ShopManager::SetShop() {
    const SaveSystem& save = *SaveSystem::Instance;
    shownVipLevel = GameUtil::GetIndexOfVipFromVipPoints(save.VipPoints);
    SetPiggy();
    SetNoAdsBtn();
    for (const Ref<OfferCard>& card : ListOfOfferCards) card->SetUpOfferCard();
    // Has to come before the layout below, which skips inactive cards: the hidden first card then
    // leaves no gap.
    if (save.RulesBlackjack && !ListOfOfferCards.empty()) ListOfOfferCards.front()->Owner().SetActive(false);
    // The cards that show close up, in the strip's order.
    Object& strip = *ScrollrectChildOfferContainer;
    float shown = 0;
    for (size_t index = 0; index < strip.ChildCount(); ++index) {
        Object& card = strip.Child(index);
        if (!card.IsActive()) continue;
        // The half pitch centres each card in its slot. With a CardPitch of 300, three active
        // cards lie at 150, 450 and 750, and the strip becomes 900 wide.
        card.AnchoredPosition = {(shown + 0.5f) * CardPitch, 0};
        ++shown;
    }
    strip.SizeDelta.x = shown * CardPitch;
}

void ShopManager::SetNoAdsBtn() {
    const SaveSystem& save = *SaveSystem::Instance;
    CanvasGroup& price = *NoAdsPrizeGO->Get<CanvasGroup>();
    // This method runs at each SetShop and again after a purchase. Without the removal the
    // handlers would pile up, and one press would start several purchases.
    NoAdsBuyButton->OnClick.Remove(this);
    if (save.Ads) {
        DotLine->Sprite = ListOfSpritesForNoAdsBtn.at(0);
        NoAdsPrizeGO->MoveX(NoAdsPriceShown, Step);
        price.Fade(1, Step).Ease(Linear);
        price.BlocksTouches = true;
        NoAdsBuyButton->Interactable = true;
        NoAdsBuyButton->OnClick.Add(this, [this] {
            // A false result ends the press with no sound and no redraw. After a true one the
            // button is drawn again from save.Ads.
            if (!Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(SdksInitialization::blackjackNoAds)->AddProduct()) return;
            SoundManager::Instance->ShopBuy();
            SetNoAdsBtn();
        });
        NoAdsPrizeGO->Child(0).Get<Text>()->Set(Format(
            "{0}",
            Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(SdksInitialization::blackjackNoAds)->ActiveItem().Price()));
    } else {
        DotLine->Sprite = ListOfSpritesForNoAdsBtn.at(1);
        NoAdsPrizeGO->MoveX(NoAdsPriceHidden, Step);
        price.Fade(0, Step).Ease(Linear);
        price.BlocksTouches = false;
        NoAdsBuyButton->Interactable = false;
    }
}

void ShopManager::SetFreeChipsButton() {
    Button& button = *AdsBtnGO->Get<Button>();
    // The handler and both flags stay as they were; a press made meanwhile is turned away by
    // AdsButton's own test.
    if (!WorldTime::Trusted()) {
        // The button's own words: the free chips wait for the clock, whatever the time check is doing.
        AdsBtnText->Set(Translate("ErrorType.Time"));
        return;
    }
    // The lock is judged by left, not by remaining: in the last fraction of a second remaining is
    // already 0 while the lock still holds. A wait of 125 seconds is passed to the text as 2 and
    // 5.
    const int64_t left = SaveSystem::Instance->AdsRw - WorldTime::NowTicks(),
                  remaining = left / Zelmor::Sdk::Ticks::PerSecond;
    if (left > 0) {
        AdsBtnText->Set(Format(Translate("Shop.FreeChipsDeactive"), remaining / 60, remaining % 60));
        // The text is set at each call, but the wiring and the lights change once per state.
        // Raising this state's flag skips the rest from the next frame on, and clearing the other
        // one lets the opposite branch do its work when the lock ends.
        if (std::exchange(AdBtnSet2, true)) return;
        AdBtnSet = false;
        button.OnClick.Remove(this);
        AdsLights->StopAnimation();
        AdsLights2->StopAnimation();
    } else {
        AdsBtnText->Set(
            Format(Translate("Shop.FreeChips"), GameUtil::ThousandAndMilionToKM(GameUtil::GetAdsRewardAccordingVip())));
        if (std::exchange(AdBtnSet, true)) return;
        AdBtnSet2 = false;
        button.OnClick.Remove(this);
        button.OnClick.Add(this, &ShopManager::AdsButton);
        AdsLights->StartAnimation();
        AdsLights2->StartAnimation();
    }
}

void ShopManager::AdsButton() {
    // The lock is tested at the press too: the handler changes only on the frame after the lock begins.
    if (!WorldTime::Trusted() || SaveSystem::Instance->AdsRw > WorldTime::NowTicks()) return;
    // The callback holds a Ref and not a bare pointer, so it can outlive the shop and
    // RewardFreeChips can tell whether the shop is still there.
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd(Analytics::NameOf(Analytics::AdsPlacement::Shop),
                                                             [self = Ref(*this)] { RewardFreeChips(self); });
}

// The chips are the player's even if the shop has gone while the advertisement played.
void ShopManager::RewardFreeChips(Ref<ShopManager> shop) {
    // The achievements are reached through the scene's manager, because the shop passed in may be
    // empty by now.
    if (Object* manager = GameUtil::GetSceneManager()) {
        if (auto* achievements = manager->Get<AchievementsManager>())
            achievements->AddToAchievements({.adsWatched = 1});
    }
    SaveSystem& save = *SaveSystem::Instance;
    save.ChipsInGame += GameUtil::GetAdsRewardAccordingVip();
    ++save.AdsCounter;
    save.Save();
    if (WorldTime::Instance) WorldTime::Instance->SetNewTimeRewardedAd();
    SoundManager::Instance->Claim();
    if (!shop) return;
    // Clearing both flags makes the next frame wire the button anew, from the lock as it then
    // stands.
    shop->AdBtnSet = shop->AdBtnSet2 = false;
    shop->AnimateClaim(ClaimIcons, shop->ListOfChipsPrefab, *shop->AdsBtnGO);
}

void ShopManager::AnimFromIapManager(int offerIndex) {
    // The index counts from 0 in ListOfOfferCards. One outside the list makes at() throw, and so
    // does a negative one, which the cast turns into a huge number.
    AnimateClaim(ClaimIcons, ListOfChipsAndVipPrefab, *ListOfOfferCards.at(static_cast<size_t>(offerIndex))->BuyButton);
}

void ShopManager::AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject,
                               const Object& fromWhereAnimate) {
    // Without a flight or a header RefreshAfterReward does not run either, since it is passed on
    // as the flight's callback. The chips do not depend on it: RewardFreeChips and BuyPiggy have
    // saved them before they call this.
    if (!Flight || !Header) return;
    Flight->FlyToHeader(ListOfObject, fromWhereAnimate, *Header, LoopCount, *this, [this] { RefreshAfterReward(); });
}

void ShopManager::RefreshAfterReward() {
    if (const Dealer* dealer = Get<Dealer>()) dealer->SetChipsOnEverySeat();
    if (Betting* betting = Get<Betting>(); betting && AtTheTable()) betting->SetHintLeftText();
}

}  // namespace Game
