/*
 * Lays out one card of the shop and carries out its button. SetUpOfferCard picks the picture, text
 * and press handler from the card's type, then the ribbon and the price. Chip and rules cards buy
 * through the catalogue item behind ProductKey, and on success call on the scene's ShopManager.
 * The hint card has no product: it plays an advertisement, and OnUpdate keeps its label in step
 * with the lock time held in the save.
 */
#include "game/shop/OfferCard.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/Analytics.h"
#include "game/shell/PopupController.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shop/InAppPurchaseRewards.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Offer = OfferCard::Offer;
namespace Ticks = Zelmor::Sdk::Ticks;

struct Pack {
    int64_t chips, vip;
};

// In the order of the Offer values, since ChipPackText uses the value as the index. The rules and
// hint cards have no entry and must not be looked up here.
constexpr Pack Packs[] = {
    {GameEconomy::ShopOffer1Chips, GameEconomy::ShopOffer1Vip},
    {GameEconomy::ShopOffer2Chips, GameEconomy::ShopOffer2Vip},
    {GameEconomy::ShopOffer3Chips, GameEconomy::ShopOffer3Vip},
    {GameEconomy::ShopOffer4Chips, GameEconomy::ShopOffer4Vip},
    {GameEconomy::ShopOffer5Chips, GameEconomy::ShopOffer5Vip},
    {GameEconomy::ShopOffer6Chips, GameEconomy::ShopOffer6Vip},
    {GameEconomy::ShopOffer7Chips, GameEconomy::ShopOffer7Vip},
    {GameEconomy::ShopOffer8Chips, GameEconomy::ShopOffer8Vip},
};

/// Where each card's picture and shadow are in its lists, after the eight packs'.
constexpr size_t RulesPicture = 8, HintPicture = 9;

// The result is dereferenced at once, so the key has to be in the catalogue. The hint card's empty
// key must not reach this.
Zelmor::Sdk::IAPItem& Item(const std::string& key) {
    return *Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(key);
}

/// Until the next hint advertisement; 0 or less when one may be asked for.
int64_t HintLockLeft() {
    // The difference is in ticks; divide by Ticks::PerSecond for seconds.
    return SaveSystem::Instance->AdsRwHint - WorldTime::NowTicks();
}

}  // namespace

std::string OfferCard::ProductKey(Offer offer) {
    if (offer == Offer::gameRules) return SdksInitialization::blackjackRules;
    if (offer == Offer::hint) return {};
    // The values start at 0 and the products at 1, so chips1 gives "blackjack.chips1". Reordering
    // the enum would sell a different product.
    return fmt::format("blackjack.chips{}", static_cast<int>(offer) + 1);
}

std::string OfferCard::ChipPackText(Offer offer) {
    const Pack& pack = Packs[static_cast<size_t>(offer)];
    // The purchase uses the same function, so the card shows what would be added at the present
    // VIP level.
    const int64_t bonus = InAppPurchaseRewards::GetChipsBonus(pack.chips);
    // Without a bonus the coloured part is left out, so the card doesn't read "+ 0".
    if (bonus <= 0) {
        return Format("<size=38><sprite=\"shop\" name=\"chip\">{0}\n<sprite=\"shop\" name=\"vip\"> {1}",
                      GameUtil::IntToTextShortCut(pack.chips), GameUtil::IntToTextShortCut(pack.vip));
    }
    return Format(
        "<size=38><sprite=\"shop\" name=\"chip\">{0}<color=#FFAC4A> + {2}</color>\n<sprite=\"shop\" name=\"vip\"> {1}",
        GameUtil::IntToTextShortCut(pack.chips), GameUtil::IntToTextShortCut(pack.vip),
        GameUtil::IntToTextShortCut(bonus));
}

// Shop and HintAd read the stored manager and treat it as absent until this has run.
void OfferCard::GetSceneManager() {
    sceneManager = GameUtil::GetSceneManager();
}

ShopManager* OfferCard::Shop() const {
    return sceneManager ? sceneManager->Get<ShopManager>() : nullptr;
}

// Needs a button whose first child carries a Text.
Text& OfferCard::ButtonLabel() const {
    return *BuyButton->Child(0).Get<Text>();
}

void OfferCard::SetUpOfferCard() {
    GetSceneManager();
    Button& button = *BuyButton->Get<Button>();
    // Takes off this card's own handler first, so setting the card up again leaves one handler and
    // a press buys once.
    button.OnClick.Remove(this);
    const std::string key = ProductKey(TypeOfOfer);
    bool onSale = false;

    // For a chip pack the value is also the picture's index: chips1 is 0 and chips8 is 7. The
    // other two cards replace it below.
    size_t picture = static_cast<size_t>(TypeOfOfer);
    if (TypeOfOfer == Offer::gameRules) {
        picture = RulesPicture;
        TextOfferValue->SetTerm("Shop.ItemGameRules");
        // The key is captured by copy, because the local one is gone by the time of the press.
        button.OnClick.Add(this, [this, key] { BuyRules(key); });
    } else if (TypeOfOfer == Offer::hint) {
        picture = HintPicture;
        const int hints = GameUtil::GetHintsRewardAccordingVip();
        TextOfferValue->Set(Format(Translate("Shop.Hint"), hints));
        HintRewardText->Set(Format("+{0}", hints));
        button.OnClick.Add(this, &OfferCard::HintAd);
    } else {
        TextOfferValue->Set(ChipPackText(TypeOfOfer));
        Zelmor::Sdk::IAPItem& item = Item(key);
        // Asking for the time left ends a sale that is over.
        item.TimeToEndSale();
        // Read after the call above, or a sale that has just ended would still get its ribbon.
        onSale = item.IsSale();
        button.OnClick.Add(this, [this, key] { BuyChips(key); });
    }
    // `at` throws if a list is too short, so both lists need all ten entries.
    OfferItem->Sprite = ListOfOffersImages.at(picture);
    OfferShadow->Sprite = ListOfOffersShadow.at(picture);
    SetRibbon(onSale);
    // The hint card's key is empty; OnUpdate writes its label instead.
    if (!key.empty()) ButtonLabel().Set(Format("{0}", Item(key).ActiveItem().Price()));
}

// A ribbon goes with what it tells of: once a sale is over, a card with nothing else to say shows none.
void OfferCard::SetRibbon(bool onSale) {
    // One ribbon at most. A running sale wins over best value, and best value over people's
    // choice.
    std::string term;
    size_t look = 0;
    if (onSale) {
        term = "Shop.Sale", look = SaleRibbon;
    } else if (bestValue) {
        term = "Shop.BestValue", look = BestValueRibbon;
    } else if (peopleChoise) {
        term = "Shop.PeopleChoice", look = PeopleChoiceRibbon;
    }
    TopSaleIndicator->SetActive(!term.empty());
    if (term.empty()) return;
    TopSaleIndicator->Get<Image>()->Sprite = ListOfTopIndicatorImages.at(look);
    TextOnSaleIndicator->SetTerm(term);
}

// If AddProduct reports failure, there is no sound and no animation. The chips come from the
// product's reward, not from here.
void OfferCard::BuyChips(const std::string& key) {
    if (!Item(key).AddProduct()) return;
    SoundManager::Instance->ShopBuy();
    // The shop's numbers run two ahead of the enum's: chips1 passes 2 and chips8 passes 9.
    if (ShopManager* shop = Shop()) shop->AnimFromIapManager(static_cast<int>(TypeOfOfer) + 2);
}

void OfferCard::BuyRules(const std::string& key) {
    if (!Item(key).AddProduct()) return;
    SoundManager::Instance->ShopBuy();
    // An open shop is laid out again after the purchase; a closed one is left alone.
    if (ShopManager* shop = Shop(); shop && shop->IsOpen()) shop->SetShop();
}

void OfferCard::HintAd() {
    // While the lock runs, the press shows a message and no advertisement is asked for.
    if (HintLockLeft() > 0) {
        if (auto* popups = sceneManager ? sceneManager->Get<PopupController>() : nullptr) {
            popups->PopupNotEnoughtSpawn(Translate("Ad.NotReady"));
        }
        return;
    }
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd(Analytics::NameOf(Analytics::AdsPlacement::HintShop),
                                                             [self = Ref(*this)] { RewardHints(self); });
}

// The hints are the player's even if the shop has gone while the advertisement played.
void OfferCard::RewardHints(Ref<OfferCard> card) {
    // Granted before the card is checked, since the card is needed only for the animation.
    GameUtil::GrantHintsForAnAdvertisement();
    if (!card) return;
    if (ShopManager* shop = card->Shop())
        shop->AnimateClaim(ShopManager::ClaimIcons, shop->ListOfBulbsPrefab, *card->BuyButton);
}

void OfferCard::OnUpdate() {
    if (TypeOfOfer != Offer::hint || !BuyButton) return;
    // Whole seconds: 754 shows as 12:34, and 5 shows as 05 without minutes.
    const int64_t left = HintLockLeft() / Ticks::PerSecond;
    // Compares ticks, not the rounded seconds, to agree with HintAd. In the last part of a second
    // `left` is 0 but the card is still locked, so it shows 00.
    if (HintLockLeft() <= 0) {
        ButtonLabel().Set("<sprite=\"ads2\" name=\"ads2\">");
    } else if (left / 60 == 0) {
        ButtonLabel().Set(Format("{0} {1:D2}", Translate("Offer.HintNextIn"), left));
    } else {
        ButtonLabel().Set(Format("{0} {1:D2}:{2:D2}", Translate("Offer.HintNextIn"), left / 60, left % 60));
    }
}

}  // namespace Game
