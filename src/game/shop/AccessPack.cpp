/*
 * Fills a purchase popup for one city, animates it in and adds the product when the buy button is
 * tapped. Open dresses the window through SetAccessPack, which has SetBuyBtn fill in the prices,
 * and then registers Close with the back button. A purchase that is accepted records its time,
 * saves and goes on to Close. The closing flag ties these together: Close sets it once, and Buy
 * and the end of the entrance check it before they act.
 */
#include "game/shop/AccessPack.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/Profile.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ShineAnim.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Zelmor::Sdk::ZelmManager;

/// The window drops in from a little above its place.
constexpr float WindowAbove = 150;
constexpr float TabAway = 200, TabOut = 100;

// The key must name an item the manager knows, since the lookup is dereferenced directly.
const Zelmor::Sdk::IAPItem::PurchasableItem& Item(std::string_view key) {
    return ZelmManager::I->GetIAPItemByKey(key)->ActiveItem();
}

}  // namespace

std::string_view NameOf(AccessPack::type city) {
    // Listed in the order of the enum, whose value is the index.
    constexpr std::array<std::string_view, AccessPack::Cities> names{"London", "MonteCarlo", "LasVegas",
                                                                     "Reno",   "Singapure",  "Macau"};
    return names.at(static_cast<size_t>(city));
}

std::string_view NameOf(AccessPack::calledFrom place) {
    return place == AccessPack::calledFrom::maxBet ? "maxBet" : "toTableBtn";
}

void AccessPack::Open(int indexOfTable, calledFrom CalledFrom) {
    // Tables 1 to 5 take the city with the same enum value, so 2 gives LasVegas; 0 and everything
    // outside the range give London.
    const type city = indexOfTable >= 1 && indexOfTable <= 5 ? static_cast<type>(indexOfTable) : type::London;
    Analytics::AccessPackOpen(NameOf(city), NameOf(CalledFrom));
    SetAccessPack(city, CalledFrom);

    // The window and the tab are put where their slides start, before the tweens below carry them
    // to 0 and TabOut.
    Container->Owner().AnchoredPosition.y = WindowAbove;
    LimitTab->Alpha = 0;
    LimitTab->Owner().AnchoredPosition.x = TabAway;
    Owner().SetAsLastSibling();
    BackBtnScreenManager::OpenScreen({this, &AccessPack::Close});

    Background->Fade(0.7f, 0.2f);
    Container->Fade(1, 0.3f);
    Container->Owner().MoveY(0, 0.4f).Ease(OutBack).Then(this, [this] {
        // The popup can be closed during the 0.4 seconds of the drop, and the tab must not fade in
        // again while the rest fades out.
        if (closing) return;
        LimitTab->Fade(1, 0.2f);
        LimitTab->Owner().MoveX(TabOut, 0.3f);
    });
}

void AccessPack::SetAccessPack(type city, calledFrom CalledFrom) {
    const auto index = static_cast<size_t>(city);
    SetBuyBtn();
    WindowBg->Tint = MainColor[index];
    DesText->Style.font = FontDesText[index];
    HeroGraphicImage->Sprite = HeroGraphic[index];
    HeroGraphicImage->SetNativeSize();
    HeroGraphicAnimImage->Sprite = HeroGraphicAnim[index];
    HeroGraphicAnimImage->SetNativeSize();
    CloseBtn->Get<Image>()->Tint = MainColor[index];
    LimitBackground->Tint = MainColor[index];
    LimitText->Style.font.top = LimitText->Style.font.bottom = MainColor[index];
    LimitAmountText->Style.font = FontLimitAmountText[index];

    OfferAmountText->Set(Format("<sprite=\"chip_vip3\" name=\"chip\"> {0}",
                                GameUtil::ThousandAndMilionToKM(GameEconomy::AccessPackChip)));
    Offer2AmountText->Set(
        Format("<sprite=\"chip_vip3\" name=\"vip\"> {0}", GameUtil::ThousandAndMilionToKM(GameEconomy::AccessPackVip)));

    Button& close = *CloseBtn->Get<Button>();
    // Cleared first, so that filling the popup again does not leave Close attached twice.
    close.OnClick.RemoveAll();
    close.OnClick.Add(this, &AccessPack::Close);

    // Opened from a table, the text names the table's own city. From the maximum bet it names the
    // one two places on, which GetCityName holds within the list: LasVegas (2) gives 4, Singapore,
    // while Singapure (4) gives 6, held to 5, Macau.
    const bool fromCard = CalledFrom == calledFrom::toTableBtn;
    DesText->Set(Format(Translate(fromCard ? "AccessPack.Des" : "AccessPack.Des2"),
                        GetCityName(static_cast<int>(index) + (fromCard ? 0 : 2))));
}

std::string AccessPack::GetCityName(int index) {
    constexpr std::array<const char*, Cities> terms{"Menu.London", "Menu.MonteCarlo", "Menu.LasVegas",
                                                    "Menu.Reno",   "Menu.Singapore",  "Menu.Macau"};
    // The uppercase is left to the text's markup, so the translated term itself stays as it is.
    return Format("<uppercase>{0}</uppercase>", Translate(terms[std::clamp(index, 0, 5)]));
}

void AccessPack::SetBuyBtn() {
    BuyBtn->OnClick.RemoveAll();
    BuyBtn->OnClick.Add(this, &AccessPack::Buy);
    const auto& pack = Item(SdksInitialization::blackjackAccessPack);
    const auto& compared = Item(SdksInitialization::blackjackChip2);
    BuyBtnPriceText->Set(pack.Price());
    OldPriceText->Set(compared.Price());
    // A discount against an unknown price would be made up.
    const bool known = pack.IsInitialized() && compared.IsInitialized();
    // The discount is printed on a badge, which goes with it.
    Object& badge = DiscountText->Owner().Parent() ? *DiscountText->Owner().Parent() : DiscountText->Owner();
    badge.SetActive(known);
    if (known) {
        // The compared item's price is the base that the pack's is set against. The text brings
        // its own minus, so the sign of the difference is dropped below.
        const int percent = GameUtil::GetPercentageDif(static_cast<float>(compared.PriceDecimal()),
                                                       static_cast<float>(pack.PriceDecimal()));
        DiscountText->Set(Format("-{0}%", std::abs(percent)));
    }
}

void AccessPack::Buy() {
    // While the popup is closing, or when the product is not added, nothing is recorded and no
    // chips fly.
    if (closing || !ZelmManager::I->GetIAPItemByKey(SdksInitialization::blackjackAccessPack)->AddProduct()) return;
    // The chips land after this popup has gone, so the flight answers to the header alone.
    Object* manager = GameUtil::GetSceneManager();
    Profile* header = manager ? manager->Get<Profile>() : nullptr;
    CollectAnim* flight = manager ? manager->Get<CollectAnim>() : nullptr;
    // The flight is only decoration: without a header or an animator in the scene, the purchase is
    // still recorded below.
    if (header && flight && header->ChipText) {
        flight->AnimateCollect(CollectAnim::animPrefabs::ChipsAndVip, BuyBtn->Owner(), header->ChipText->Owner(),
                               header, [header = Ref(*header)] {
                                   // The header may be gone by the time the chips land, so the
                                   // reference is tested again here.
                                   if (header) header->SetChipsAndVip(false, false);
                               });
    }
    SaveSystem& save = *SaveSystem::Instance;
    save.AccessPackLastBuyTicks = WorldTime::NowTicks();
    save.Save();
    Close();
}

void AccessPack::Close() {
    // The first call sets the flag and goes on; later ones return here, so a tap on the button
    // followed by the back button cannot run CallbackOnClose twice.
    if (std::exchange(closing, true)) return;
    BackBtnScreenManager::CloseScreen({this, &AccessPack::Close});
    Container->BlocksTouches = false;
    if (ShineAnim* shine = HeroGraphicAnimImage->Owner().Get<ShineAnim>()) shine->StopAnimation();
    Background->Fade(0, 0.2f);
    Container->Fade(0, 0.15f);
    LimitTab->Fade(0, 0.15f);
    // This is the longest of the exit tweens at 0.3 seconds, so the fades of 0.2 and 0.15 are over
    // before the object is destroyed.
    Container->Owner().MoveY(WindowAbove, 0.3f).Ease(OutBack).Then(this, [this] {
        // Called before Destroy, as the callback is a member of the component that goes with the
        // object.
        if (CallbackOnClose) CallbackOnClose();
        Owner().Destroy();
    });
}

}  // namespace Game
