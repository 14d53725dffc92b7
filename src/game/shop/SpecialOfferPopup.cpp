/*
 * Runs one special-offer popup: it fills itself at the first opening, slides its countdown out
 * once the panel has arrived, and sells its pack. Type decides the product, the parts added up for
 * the old price, the end of the countdown and what follows a purchase. OpenButton registers the
 * popup for the back button and CloseButton takes it off again; the open state of PopupMotion
 * guards both of them, and Buy as well.
 */
#include "game/shop/SpecialOfferPopup.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "game/table/GameRulesManager.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Type = SpecialOfferPopup::SpecialOfferType;
using Zelmor::Sdk::ZelmManager;

/// The countdown's tab waits behind the panel until the panel has arrived.
constexpr float CountdownHiddenX = 1000, CountdownSlide = 0.3f, PanelArrives = 0.5f;

const Zelmor::Sdk::IAPItem::PurchasableItem& Item(std::string_view key) {
    return ZelmManager::I->GetIAPItemByKey(std::string(key))->ActiveItem();
}

/// What the pack's parts cost when bought one by one.
std::vector<std::string_view> PartsOf(Type type) {
    using S = SdksInitialization;
    switch (type) {
        case Type::StarterPack:
            // A key that is listed twice counts twice in the old price, as blackjackPiggy does
            // here.
            return {S::blackjackChip3, S::blackjackVipUpgrade3, S::blackjackNoAds, S::blackjackPiggy,
                    S::blackjackPiggy};
        case Type::GoldenPack:
        case Type::ToHigherTablePack: return {S::blackjackChip3, S::blackjackVipUpgrade3};
        // There are no parts to add up for this pack; SetPack returns before it would ask for
        // them.
        case Type::GameRulesPack: break;
    }
    return {};
}

Analytics::OfferOpenType AnalyticsType(Type type) {
    switch (type) {
        case Type::StarterPack: return Analytics::OfferOpenType::StarterPack;
        case Type::GameRulesPack: return Analytics::OfferOpenType::GameRulePack;
        // Takes in ToHigherTablePack, which sells the golden product and is reported as the golden
        // pack.
        default: return Analytics::OfferOpenType::GoldenPack;
    }
}

bool InScene(std::string_view name) {
    return App::Current().Scenes.ActiveName() == name;
}

}  // namespace

std::string SpecialOfferCountdown(UtcTicks remaining) {
    // Parts of a second are dropped. 3,725 seconds give 01:02:05, and the hours do not wrap at a
    // day: 90,000 seconds give 25:00:00.
    const int64_t seconds = remaining / Zelmor::Sdk::Ticks::PerSecond;
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3'600, seconds / 60 % 60, seconds % 60);
}

std::string SpecialOfferPopup::GetIapID() const {
    switch (Type) {
        case Type::GoldenPack:
        case Type::ToHigherTablePack: return SdksInitialization::blackjackGolden;
        case Type::StarterPack: return SdksInitialization::blackjackStarterPack;
        case Type::GameRulesPack: return SdksInitialization::blackjackRules;
    }
    return {};
}

bool SpecialOfferPopup::HasCountdown() const {
    // SlideCountdown uses the container without a test of its own, so OpenButton and CloseButton
    // ask this first.
    return RemainTimeContainer && (Type == Type::StarterPack || Type == Type::GoldenPack);
}

void SpecialOfferPopup::SetPack() {
    // Added with no removal before it, which relies on SetPack running once; OpenButton sees to
    // that with filled.
    CloseBtn->OnClick.Add(this, &SpecialOfferPopup::CloseButton);
    BuyBtn->OnClick.RemoveAll();
    BuyBtn->OnClick.Add(this, &SpecialOfferPopup::Buy);
    // At the table the rules offer leads to the rules screen, which sells the pack.
    const bool leadsToRules = Type == Type::GameRulesPack && !InScene("Menu");
    BuyBtn->Owner().Name = leadsToRules ? "Rules" : "Buy:" + GetIapID();
    if (Type == Type::GameRulesPack) {
        PriceText->Set(Format("{0}", Translate("SpecialOffer.GetNow")));
        return;
    }
    PriceText->Set(Item(GetIapID()).Price());
    // An old price is only worth showing when every part of it is known.
    double sum = 0;
    bool known = true;
    for (const std::string_view key : PartsOf(Type)) {
        // One part that is not initialized clears known for good, and the sum is then not shown at
        // all.
        known &= Item(key).IsInitialized();
        sum += Item(key).PriceDecimal();
    }
    // One currency code stands for the whole sum, read from the starter pack whatever the type.
    // Parts at 4.99 and 5.99 with the code EUR are written as EUR 10.98.
    const std::string& currency = Item(SdksInitialization::blackjackStarterPack).IsoCode();
    // Written as the price beside it is, currency first.
    if (OldPriceText) OldPriceText->Set(known ? Format("{1} {0:N2}", sum, currency) : std::string());
}

void SpecialOfferPopup::OpenButton() {
    PopupMotion& motion = *Get<PopupMotion>();
    if (motion.IsOpen()) return;
    // Later openings keep the handlers and prices set at the first one.
    if (!std::exchange(filled, true)) SetPack();
    BackBtnScreenManager::OpenScreen({this, &SpecialOfferPopup::CloseButton});
    const std::string& scene = App::Current().Scenes.ActiveName();
    if (scene == "Menu" || scene == "Gameplay") Analytics::OfferOpen(AnalyticsType(Type), scene);

    ComeToFront();
    motion.Open();
    // Sets the time left now, before the tab can slide into view.
    TimeChecker();
    if (HasCountdown()) {
        // A fade or slide still running from the last close would go on moving the tab after the
        // reset below. The fade belongs to the container and the slide to its owner, so both are
        // stopped.
        RemainTimeContainer->KillTweens();
        RemainTimeContainer->Alpha = 0;
        RemainTimeContainer->Owner().KillTweens();
        RemainTimeContainer->Owner().AnchoredPosition.x = CountdownHiddenX;
        // The player may close the popup during this wait, so the open state is tested again when
        // it ends; otherwise the tab would slide out beside a closed panel.
        After(PanelArrives, [this] {
            if (Get<PopupMotion>()->IsOpen()) SlideCountdown(true);
        });
    }
}

void SpecialOfferPopup::CloseButton() {
    PopupMotion& motion = *Get<PopupMotion>();
    if (!motion.IsOpen()) return;
    BackBtnScreenManager::CloseScreen({this, &SpecialOfferPopup::CloseButton});
    if (HasCountdown()) SlideCountdown(false);
    motion.Close();
}

void SpecialOfferPopup::SlideCountdown(bool out) {
    RemainTimeContainer->Fade(out ? 1 : 0, CountdownSlide);
    RemainTimeContainer->Owner().MoveX(out ? RemainTimeShownX : CountdownHiddenX, CountdownSlide);
}

void SpecialOfferPopup::ComeToFront() {
    // It is the popup's parent that moves in front of its own siblings; a popup without a parent
    // stays where it is.
    if (Object* holder = Owner().Parent()) holder->SetAsLastSibling();
}

void SpecialOfferPopup::TimeChecker() {
    if (!RemainTimeText || !WorldTime::Trusted()) return;
    const SaveSystem& save = *SaveSystem::Instance;
    UtcTicks end = 0;
    if (Type == Type::StarterPack) {
        end = save.resetStarterPackTicks;
    } else if (Type == Type::GoldenPack) {
        end = save.resetGoldenPackTicks;
    } else {
        return;
    }
    const UtcTicks remaining = end - WorldTime::NowTicks();
    // Once the time is up the last text stays as it was, as it also does while the clock is not
    // trusted.
    if (remaining > 0) RemainTimeText->Set(SpecialOfferCountdown(remaining));
}

void SpecialOfferPopup::Buy() {
    // A popup on its way out sells nothing, however fast the second tap comes.
    if (!Get<PopupMotion>()->IsOpen() || !OfferManager) return;
    if (Type == Type::GameRulesPack) {
        if (!InScene("Menu")) return OfferManager->Get<GameRulesManager>()->OpenGameRulesButton();
        if (!ZelmManager::I->GetIAPItemByKey(GetIapID())->AddProduct()) return;
        SoundManager::Instance->ShopBuy();
        SaveSystem& save = *SaveSystem::Instance;
        // The rules are set and saved before RulesBought is called, so that it finds them already
        // in the save.
        save.RulesSurrender = save.RulesDoubleAfterSplit = true;
        save.Save();
        if (GameRulesManager* rules = OfferManager->Get<GameRulesManager>()) rules->RulesBought();
        CloseButton();
        return;
    }
    // A false result leaves the popup open, with no sound and no animation.
    if (!ZelmManager::I->GetIAPItemByKey(GetIapID())->AddProduct()) return;
    SoundManager::Instance->ShopBuy();
    if (Type == Type::StarterPack) {
        OfferManager->StarterPackAnim(*this);
    } else {
        // ToHigherTablePack comes this way too, since GetIapID gives it the golden product.
        OfferManager->GoldPackAnim(*this);
    }
}

}  // namespace Game
