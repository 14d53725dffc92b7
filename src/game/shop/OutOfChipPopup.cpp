/*
 * Offers a player without chips an advertisement and two paid choices, of which one can be taken.
 * The popup's type and the offer's index pick a product through ProductOf, and an empty key stands
 * for the gold wheel. SetOutOfChipsPopup fills all three offers before the popup opens. The press
 * handlers share the `taken` flag: the one that sets it starts its animation or opens the wheel,
 * then closes the popup. The reward is stored before any chips fly, so the animation changes no
 * balance.
 */
#include "game/shop/OutOfChipPopup.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shop/InAppPurchaseRewards.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using enum OutOfChipPopup::TypeOfOutOfChip;

struct Pack {
    int64_t chips, vip;
    OutOfChipPopup::Picture picture;
};

// Any key other than packs 1 and 3 is treated as pack 8, which covers the keys ProductOf returns.
// A further pack in ProductOf needs its own branch here, or the popup would show pack 8's amounts
// beside another product's price.
Pack PackOf(std::string_view key) {
    if (key == SdksInitialization::blackjackChip1) {
        return {GameEconomy::ShopOffer1Chips, GameEconomy::ShopOffer1Vip, OutOfChipPopup::ChipPack1};
    }
    if (key == SdksInitialization::blackjackChip3) {
        return {GameEconomy::ShopOffer3Chips, GameEconomy::ShopOffer3Vip, OutOfChipPopup::ChipPack3};
    }
    return {GameEconomy::ShopOffer8Chips, GameEconomy::ShopOffer8Vip, OutOfChipPopup::ChipPack8};
}

Zelmor::Sdk::IAPItem& Item(std::string_view key) {
    return *Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(key);
}

}  // namespace

// Index 1 is the first offer, and any other index is the second. The empty key for the third
// type's first offer sends SetOffer to the gold wheel.
std::string_view OutOfChipPopup::ProductOf(TypeOfOutOfChip type, int offerIndex) {
    switch (type) {
        case first: return offerIndex == 1 ? SdksInitialization::blackjackChip1 : SdksInitialization::blackjackChip8;
        case second: return offerIndex == 1 ? SdksInitialization::blackjackChip3 : SdksInitialization::blackjackChip8;
        case third: return offerIndex == 1 ? std::string_view() : SdksInitialization::blackjackChip3;
    }
    return {};
}

// Does nothing while the popup is open or once an offer has been taken. The offers are filled
// before the motion starts, so the popup doesn't appear with old contents.
void OutOfChipPopup::SetOutOfChipsPopup() {
    PopupMotion& motion = *Get<PopupMotion>();
    if (motion.IsOpen() || taken) return;
    BackBtnScreenManager::OpenScreen({this, &OutOfChipPopup::Close});
    CloseButton->OnClick.RemoveAll();
    CloseButton->OnClick.Add(this, &OutOfChipPopup::Close);
    SetOffer_Ad();
    SetOffer(1);
    SetOffer(2);
    motion.Open();
    const std::string scene = App::Current().Scenes.ActiveName();
    // Any scene other than "Gameplay" is reported as "Menu".
    Analytics::OfferOpen(Analytics::OfferOpenType::OutOfChips, scene == "Gameplay" ? "Gameplay" : "Menu");
}

void OutOfChipPopup::SetOffer_Ad() {
    BuyBtnOffer_Ad->OnClick.RemoveAll();
    BuyBtnOffer_Ad->Owner().Name = "WatchAd";
    // AdRewarded asks for the amount again when it pays, so a VIP level that changes in between
    // changes the payment too.
    ValueOfPackTextOffer_Ad->Set(Format("{0} <sprite=\"chip_vip3\" name=\"chip\">",
                                        GameUtil::ThousandAndMilionToKM(GameUtil::GetAdsRewardAccordingVip())));
    BuyBtnOffer_Ad->OnClick.Add(this, &OutOfChipPopup::WatchAd);
}

void OutOfChipPopup::SetOffer(int offerIndex) {
    // Cleared here for both kinds of offer, since each kind then adds its own handler. Without it,
    // opening the popup again would leave two handlers on a button.
    BuyButton(offerIndex).OnClick.RemoveAll();
    const std::string_view key = ProductOf(Type, offerIndex);
    key.empty() ? SetGoldWheelOffer(offerIndex) : SetPackOffer(offerIndex, key);
}

void OutOfChipPopup::SetPackOffer(int offerIndex, std::string_view key) {
    const Pack pack = PackOf(key);
    Image& picture = offerIndex == 1 ? *OfferImageOffer1 : *OfferImageOffer2;
    // With too few pictures in the list, the image keeps the one it has.
    if (static_cast<size_t>(pack.picture) < ListOfOutOfChipsSpriteOffers.size()) {
        picture.Sprite = ListOfOutOfChipsSpriteOffers[pack.picture];
    }
    // The bonus is the one that the purchase adds, at the VIP level of now.
    std::string value = Format(
        "<nobr>{0} <sprite=\"chip_vip3\" name=\"chip\"><size=33>+ {1} <sprite=\"chip_vip3\" "
        "name=\"vip\"></nobr>",
        GameUtil::IntToTextShortCut(pack.chips), GameUtil::IntToTextShortCut(pack.vip));
    // A second line, added only if there is a bonus to show.
    if (const int64_t bonus = InAppPurchaseRewards::GetChipsBonus(pack.chips); bonus > 0) {
        value +=
            Format("\n<color=#FFAC4A>+ {0} <sprite=\"chip_vip3\" name=\"chip\">", GameUtil::IntToTextShortCut(bonus));
    }
    (offerIndex == 1 ? *ValueOfPackTextOffer1 : *ValueOfPackTextOffer2).Set(value);

    Button& button = BuyButton(offerIndex);
    button.Owner().Name = fmt::format("Buy:{}", key);
    // The button's object needs a first child with a Text, as the gold wheel's button does.
    button.Owner().Child(0).Get<Text>()->Set(Item(key).ActiveItem().Price());
    // Only the index is captured, and BuyPack looks the product up again from Type. Changing Type
    // while the popup is shown would sell something other than what is displayed.
    button.OnClick.Add(this, [this, offerIndex] { BuyPack(offerIndex); });
}

// Shows the price of the wheel's product, but the press makes no purchase here: SpinGoldWheel
// opens the wheel's screen.
void OutOfChipPopup::SetGoldWheelOffer(int offerIndex) {
    Image& picture = offerIndex == 1 ? *OfferImageOffer1 : *OfferImageOffer2;
    if (GoldWheel < ListOfOutOfChipsSpriteOffers.size()) picture.Sprite = ListOfOutOfChipsSpriteOffers[GoldWheel];
    (offerIndex == 1 ? *ValueOfPackTextOffer1 : *ValueOfPackTextOffer2)
        .Set(Format("{0}", Translate("Popup.GoldLucky")));
    Button& button = BuyButton(offerIndex);
    button.Owner().Name = "SpinGold";
    button.Owner().Child(0).Get<Text>()->Set(Item(SdksInitialization::blackjackWheel).ActiveItem().Price());
    // Kept for SpinGoldWheel. Without a wheel in the scene it is null, and a press then just
    // closes the popup.
    wheels = sceneManager ? sceneManager->Get<LuckyWheelManager>() : nullptr;
    button.OnClick.Add(this, &OutOfChipPopup::SpinGoldWheel);
}

// Checks and claims the popup in one step: the first caller gets true and later ones get false, so
// two offers can't both be granted.
bool OutOfChipPopup::Take() {
    if (taken || !Get<PopupMotion>()->IsOpen()) return false;
    taken = true;
    return true;
}

void OutOfChipPopup::WatchAd() {
    // Looks without taking, because the advertisement may not be shown or finished. The popup is
    // taken in AdRewarded, when the reward arrives.
    if (taken || !Get<PopupMotion>()->IsOpen()) return;
    // With no advertisement ready nothing happens, and the popup stays.
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd("OutOfChipsOffer", [self = Ref(*this)] {
        if (self) self->AdRewarded();
    });
}

void OutOfChipPopup::AdRewarded() {
    // Refuses the reward if another offer was taken or the popup was closed while the
    // advertisement played.
    if (!Take()) return;
    if (AchievementsManager* achievements = sceneManager ? sceneManager->Get<AchievementsManager>() : nullptr) {
        achievements->AddToAchievements({.adsWatched = 1});
    }
    SaveSystem& save = *SaveSystem::Instance;
    save.OutOfChipsPopupIgnored = false;
    save.ChipsInGame += GameUtil::GetAdsRewardAccordingVip();
    save.AdsCounter += 1;
    // Saved before the animation and the closing, neither of which the reward depends on.
    save.Save();
    SoundManager::Instance->Claim();
    // Comes before Close because the chips start from this popup's button.
    AnimateClaim(BuyBtnOffer_Ad->Owner());
    Close();
}

void OutOfChipPopup::BuyPack(int offerIndex) {
    // The checks stand before AddProduct, so a press on a popup that is closed or already taken
    // starts no purchase.
    if (taken || !Get<PopupMotion>()->IsOpen() || !Item(ProductOf(Type, offerIndex)).AddProduct()) return;
    // Set after the purchase and not through Take, so that a failed purchase leaves the popup
    // usable.
    taken = true;
    SoundManager::Instance->ShopBuy();
    // The other two types leave this flag as it was; the advertisement clears it for any type.
    if (Type == first) SaveSystem::Instance->OutOfChipsPopupIgnored = false;
    AnimFromIapManager(offerIndex);
    Close();
}

void OutOfChipPopup::SpinGoldWheel() {
    if (!Take()) return;
    if (wheels) {
        // The callback gets its own copy of `wheels`, because the popup may be destroyed before
        // the wheel's screen has opened.
        wheels->OpenLuckyWheelBtn([wheels = wheels] {
            if (!wheels) return;
            // Both buttons are switched off before the scroll, so the player can neither spin nor
            // go back while it runs. Nothing here switches them on again.
            if (wheels->SpinBtn) wheels->SpinBtn->Interactable = false;
            if (wheels->BackBtn) wheels->BackBtn->Interactable = false;
            wheels->ScrollTo(2, true);
        });
    }
    Close();
}

// The chips start from the button of the offer that was bought.
void OutOfChipPopup::AnimFromIapManager(int offerIndex) {
    AnimateClaim(BuyButton(offerIndex).Owner());
}

// The popup is gone before the chips land, so they refresh only what the scene holds.
void OutOfChipPopup::AnimateClaim(const Object& from) {
    CollectAnim* flight = sceneManager ? sceneManager->Get<CollectAnim>() : nullptr;
    const Object* to = Balance();
    if (!flight || !to) return;
    const Ref<Profile> header = sceneManager->Get<Profile>();
    const Ref<Dealer> dealer = sceneManager->Get<Dealer>();
    // The flight is the owner because the popup closes right after this call. The callbacks hold
    // the header and the dealer, not the popup.
    flight->Fly(ListOfChipsAndVipPrefab, from, *to, CollectAnim::UsualCount,
                {.owner = flight,
                 .turned =
                     [dealer] {
                         if (dealer) dealer->SetChipsOnEverySeat();
                     },
                 .landed =
                     [header](bool last) {
                         // Called for more than the last landing, so the sound and the header's
                         // refresh wait for the final one.
                         if (!last) return;
                         SoundManager::Instance->ChipMove();
                         if (header) header->SetChipsAndVip(true, true);
                     }});
}

// At a table the chips go to the balance of the first main seat that has one. Elsewhere, or when
// no seat fits, they go to the header's chip text. With neither, the result is null and
// AnimateClaim skips the flight.
Object* OutOfChipPopup::Balance() const {
    if (const Dealer* dealer = sceneManager->Get<Dealer>()) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat && seat->IsMainSeat() && seat->ChipBalanceGO) return seat->ChipBalanceGO.Get();
        }
    }
    const Profile* header = sceneManager->Get<Profile>();
    return header && header->ChipText ? &header->ChipText->Owner() : nullptr;
}

// A second call on a closed popup does nothing. The screen entry has to match the one opened in
// SetOutOfChipsPopup, or the back button would keep pointing here.
void OutOfChipPopup::Close() {
    PopupMotion& motion = *Get<PopupMotion>();
    if (!motion.IsOpen()) return;
    BackBtnScreenManager::CloseScreen({this, &OutOfChipPopup::Close});
    motion.Close([this] {
        if (ShopManager* shop = sceneManager ? sceneManager->Get<ShopManager>() : nullptr) {
            // Runs before Destroy, while the owner can still be compared. Entries whose object has
            // already gone are dropped in the same pass.
            std::erase_if(shop->ListOfSpecialOffer,
                          [this](const Ref<Object>& popup) { return !popup || popup.Get() == &Owner(); });
        }
        Owner().Destroy();
    });
}

}  // namespace Game
