/*
 * Fills a popup for one of three sizes of VIP points, sells that product and sends icons to the
 * header's balance. The size serves as an index into the amounts, names and sprites, so those must
 * keep the order of the enum. Open registers Close with the screen manager; a successful Buy ends
 * in the same Close, which takes the registration back and destroys the object.
 */
#include "game/shop/VipBundlePack.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ShineAnim.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

constexpr std::array<const char*, 3> NameTerms{"VipBundle.Small", "VipBundle.Medium", "VipBundle.Large"};

}  // namespace

const char* VipBundlePack::ProductKey(type size) {
    switch (size) {
        // Small leaves the switch for the last return, which also serves a value outside the enum.
        case type::small: break;
        case type::medium: return SdksInitialization::blackjackVipBundleMedium;
        case type::large: return SdksInitialization::blackjackVipBundleLarge;
    }
    return SdksInitialization::blackjackVipBundleSmall;
}

void VipBundlePack::Open(type size) {
    PopupMotion& motion = *Get<PopupMotion>();
    // A sold bundle stays shut even while its closing motion runs.
    if (motion.IsOpen() || sold) return;
    SaveSystem::Instance->PopupAtStartShowed = true;
    SceneM = GameUtil::GetSceneManager();
    SetVipBundlePack(size);
    CloseBtn->OnClick.RemoveAll();
    CloseBtn->OnClick.Add(this, &VipBundlePack::Close);
    BackBtnScreenManager::OpenScreen({this, &VipBundlePack::Close});
    motion.Open();
}

void VipBundlePack::SetVipBundlePack(type size) {
    bundle = size;
    const auto index = static_cast<size_t>(size);
    // Medium has index 1 and so shows 15,000 points in short form. The sprite lists are vectors
    // that may be shorter than three, so each is measured first; a missing sprite leaves the image
    // as it was.
    OfferAmountText->Set(Format("{0}", GameUtil::ThousandAndMilionToKM(GameEconomy::ListOfVipBundlePackAmount[index])));
    if (index < ListOfOfferSprites.size()) OfferImage->Sprite = ListOfOfferSprites[index];
    if (index < ListOfHeroSprites.size()) HeroGraphicImage->Sprite = ListOfHeroSprites[index];
    if (index < ListOfHeroAnimSprites.size()) HeroGraphicAnimImage->Sprite = ListOfHeroAnimSprites[index];
    NameText->SetTerm(NameTerms[index]);
    BuyBtnPriceText->Set(Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(ProductKey(size))->ActiveItem().Price());
    // Cleared first, so that filling the popup again does not leave two handlers on one button.
    BuyBtn->OnClick.RemoveAll();
    BuyBtn->OnClick.Add(this, &VipBundlePack::Buy);
    BuyBtn->Owner().Name = fmt::format("Buy:{}", ProductKey(size));
}

void VipBundlePack::Buy() {
    if (sold || !Get<PopupMotion>()->IsOpen()) return;
    // A purchase that fails returns before sold is set, so the popup stays open and the button can
    // be pressed again.
    if (!Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(ProductKey(bundle))->AddProduct()) return;
    sold = true;
    SoundManager::Instance->ShopBuy();
    // The popup is gone before the icons land; the header and the flight are the scene's.
    CollectAnim* flight = SceneM ? SceneM->Get<CollectAnim>() : nullptr;
    Profile* header = SceneM ? SceneM->Get<Profile>() : nullptr;
    if (flight && header && header->ChipText) {
        flight->AnimateCollect(CollectAnim::animPrefabs::Vip, BuyBtn->Owner(), header->ChipText->Owner(), header,
                               [profile = Ref(*header)] { profile->SetChipsAndVip(false, false); });
    }
    Close();
}

void VipBundlePack::Close() {
    BackBtnScreenManager::CloseScreen({this, &VipBundlePack::Close});
    if (ShineAnim* shine = HeroGraphicAnimImage->Owner().Get<ShineAnim>()) shine->StopAnimation();
    // The object goes only in the motion's callback; destroying it sooner would cut the closing
    // short.
    Get<PopupMotion>()->Close([this] { Owner().Destroy(); });
}

}  // namespace Game
