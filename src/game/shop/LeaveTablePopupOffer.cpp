/*
 * Works out what to offer a player who leaves the table with winnings, shows it and pays it out.
 * The size of the winnings picks a band, and the top of that band sets the multiplier and the
 * chips. Open stores the winnings and the type, and SetOffer then fills the texts and wires the
 * buttons from them. A press runs AdClaim or ProductClaim, and both end in Claim, which saves the
 * chips and closes the popup without the caller's callback. Skipping closes it with the callback.
 */
#include "game/shop/LeaveTablePopupOffer.h"

#include <cmath>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using enum leaveTableOfferType;

constexpr float HeaderFade = 0.1f;

/// The first winnings past each product's band.
int64_t BandTop(leaveTableOfferType type) {
    // TypeOf takes the first top above the winnings, so the tops have to rise with the type. The 0
    // is for None and Ads, which OfferFor handles before it divides by the winnings.
    switch (type) {
        case Iap_1: return 1'000'000;
        case Iap_2: return 2'500'000;
        case Iap_3: return 7'500'000;
        case Iap_4: return 30'000'000;
        case Iap_5: return 75'000'000;
        case Iap_6: return 200'000'000;
        default: return 0;
    }
}

// The multiple is the total after the claim. Other values give an empty term, which Word turns
// into empty text without looking up a translation.
std::string_view WordTermFor(int64_t multiple) {
    switch (multiple) {
        case 2: return "LeaveTableOffer.Double";
        case 3: return "LeaveTableOffer.Triple";
        case 4: return "LeaveTableOffer.Quadruple";
        case 5: return "LeaveTableOffer.Quintuple";
        default: return {};
    }
}

std::string Word(std::string_view term) {
    return term.empty() ? std::string() : Translate(term);
}

}  // namespace

// Each lower limit belongs to its band: 24,999 gives Ads, 25,000 gives None, 250,000 gives Iap_1
// and 1,000,000 gives Iap_2. Losses fall under the first limit and give None.
leaveTableOfferType LeaveTablePopupOffer::TypeOf(int64_t profit) {
    if (profit < 2'500) return None;
    if (profit < 25'000) return Ads;
    // Winnings between the advertisement and the first product are offered nothing.
    if (profit < 250'000) return None;
    for (const leaveTableOfferType type : {Iap_1, Iap_2, Iap_3, Iap_4, Iap_5, Iap_6}) {
        if (profit < BandTop(type)) return type;
    }
    // Reached from 200,000,000 up, past the last band.
    return None;
}

// With None the chips stay 0, which Claim refuses to pay. For an advertisement the chips equal the
// winnings, so the total doubles.
LeaveTablePopupOffer::Offer LeaveTablePopupOffer::OfferFor(int64_t profit) {
    const leaveTableOfferType type = TypeOf(profit);
    if (type == None) return {};
    if (type == Ads) return {.Type = Ads, .Multiplier = 2, .Chips = profit, .WordTerm = WordTermFor(2)};

    // Worked in single precision, as the offer has always been priced: winnings just under the band's top round up
    // to it and are offered one time more, a doubling.
    const int64_t top = BandTop(type);
    // Winnings of 400,000 in the first band give 1,000,000 / 400,000 = 2.5, rounded up to 3. At
    // 199,999,999 the float is already 200,000,000, so the multiplier is 1.
    const auto multiplier = static_cast<int64_t>(std::ceil(static_cast<float>(top) / static_cast<float>(profit)));
    // How far the multiplied winnings pass the top, in percent. 400,000 * 3 is 20 over and stays;
    // 700,000 * 2 is 40 over and is held to the top.
    const float over = static_cast<float>(profit * multiplier) / static_cast<float>(top) * 100.0f - 100.0f;
    // Far past the band's top the offer is held to it; the total is then more than `multiplier` times the winnings.
    const bool capped = over > 33;
    // The claim comes on top of winnings the player already has, hence the one more in the word.
    // 400,000 with 1,200,000 added makes 1,600,000, a quadruple. In the capped case 700,000 with
    // 1,000,000 added makes 1,700,000, announced as a double.
    return {.Type = type,
            .Multiplier = multiplier,
            .Chips = capped ? top : profit * multiplier,
            .WordTerm = WordTermFor(capped ? multiplier : multiplier + 1)};
}

// None and Ads also get the first product, so the result can't tell whether a type is a product at
// all; callers check the type first.
const char* LeaveTablePopupOffer::ProductId(leaveTableOfferType type) {
    switch (type) {
        case Iap_2: return SdksInitialization::blackjackLeaveTableOffer2;
        case Iap_3: return SdksInitialization::blackjackLeaveTableOffer3;
        case Iap_4: return SdksInitialization::blackjackLeaveTableOffer4;
        case Iap_5: return SdksInitialization::blackjackLeaveTableOffer5;
        case Iap_6: return SdksInitialization::blackjackLeaveTableOffer6;
        default: return SdksInitialization::blackjackLeaveTableOffer1;
    }
}

// The type should be the one TypeOf gives for the same winnings: the product follows `type`, while
// the chips are worked out from `profit`. Both are stored before SetOffer, which reads them. A
// claimed offer can't be opened again.
void LeaveTablePopupOffer::Open(leaveTableOfferType type, int64_t profit, std::function<void()> callbackOnClose) {
    PopupMotion& motion = *Get<PopupMotion>();
    if (motion.IsOpen() || claimed) return;
    CallbackOnClose = std::move(callbackOnClose);
    Type = type;
    Profit = profit;
    SetOffer();
    BackBtnScreenManager::OpenScreen({this, &LeaveTablePopupOffer::Skip});
    motion.Open();
}

void LeaveTablePopupOffer::SetOffer() {
    offer = OfferFor(Profit);
    offer.Type = Type;
    // Handlers are cleared before they are added, so laying the offer out again doesn't make one
    // press count twice.
    SkipBtn->OnClick.RemoveAll();
    SkipBtn->OnClick.Add(this, &LeaveTablePopupOffer::Skip);
    BuyBtn->OnClick.RemoveAll();
    const std::string word = Word(offer.WordTerm);
    if (Type == Ads) {
        BuyBtn->Owner().Name = "WatchAd";
        BuyBtn->OnClick.Add(this, &LeaveTablePopupOffer::AdClaim);
        DesText->Set(Format(Translate("LeaveTableOffer.Des.Ad"), word, GameUtil::ThousandAndMilionToKM(Profit)));
        BuyBtnPriceText->Set(Format("<sprite=\"ads2\" name=\"ads2\"> {0}", word));
        // Leaves before the product part, as an advertisement has no catalogue item to take a
        // price from.
        return;
    }
    BuyBtn->Owner().Name = fmt::format("Buy:{}", ProductId(Type));
    BuyBtn->OnClick.Add(this, &LeaveTablePopupOffer::ProductClaim);
    DesText->Set(Format(Translate("LeaveTableOffer.Des.Iap"), word, GameUtil::ThousandAndMilionToKM(Profit),
                        GameUtil::ThousandAndMilionToKM(offer.Chips)));
    BuyBtnPriceText->Set(Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(ProductId(Type))->ActiveItem().Price());
}

// An open popup isn't enough: `claimed` also turns presses away between the claim and the end of
// the closing motion.
bool LeaveTablePopupOffer::TakesPresses() const {
    return !claimed && Get<PopupMotion>()->IsOpen();
}

void LeaveTablePopupOffer::AdClaim() {
    // Asked again in the callback, because the popup may have been skipped, claimed or destroyed
    // while the advertisement played.
    if (!TakesPresses()) return;
    // With no advertisement ready nothing happens, and the offer stays.
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd("LeaveTableOffer", [self = Ref(*this)] {
        if (!self || !self->TakesPresses()) return;
        SoundManager::Instance->ChipMove();
        self->Claim(self->Profit);
    });
}

void LeaveTablePopupOffer::ProductClaim() {
    // The offer's chips go with the purchase: none without it.
    if (!TakesPresses() || !Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(ProductId(Type))->AddProduct()) return;
    // Reached only when AddProduct reports success. The product's own reward adds no chips, so
    // Claim has to.
    SoundManager::Instance->ShopBuy();
    Claim(offer.Chips);
}

// The exchange sets `claimed` and reads its old value in one step, so a second call leaves at
// once.
void LeaveTablePopupOffer::Claim(int64_t chips) {
    if (std::exchange(claimed, true) || chips <= 0) return;
    FlyChipsToHeader();
    SaveSystem& save = *SaveSystem::Instance;
    save.ChipsInGame += chips;
    save.Save();
    // Tells the manager, which outlives this popup, that the offer has been used.
    if (specialOffersManagerScript) specialOffersManagerScript->LeaveTableAlreadyClaimed = true;
    Close(false);
}

// The offer is gone long before the chips land, so they refresh only what the scene holds.
void LeaveTablePopupOffer::FlyChipsToHeader() {
    // A missing piece drops the animation alone; Claim still adds the chips.
    if (!specialOffersManagerScript || !HeaderProfile || !HeaderProfile->ChipText || !ProfileHeader) return;
    Object& manager = specialOffersManagerScript->Owner();
    CollectAnim* flight = manager.Get<CollectAnim>();
    if (!flight) return;

    ProfileHeader->SetActive(true);
    ProfileHeader->SetAsLastSibling();
    if (CanvasGroup* group = ProfileHeader->Get<CanvasGroup>()) group->Fade(1, HeaderFade);

    // Copied into locals so that the landing code holds no pointer to this popup, which Close
    // destroys.
    const Ref<Object> header = ProfileHeader;
    const Ref<Profile> profile = HeaderProfile;
    const Ref<Dealer> dealer = manager.Get<Dealer>();
    auto landed = [header, profile, dealer](bool) {
        if (profile) profile->SetChipsAndVip(false, false);
        if (header) {
            if (CanvasGroup* group = header->Get<CanvasGroup>()) {
                // The header is switched off once the fade has finished; doing it at once would
                // cut the fade short.
                group->Fade(0, HeaderFade).Then(header.Get(), [header] { header->SetActive(false); });
            } else {
                header->SetActive(false);
            }
        }
        if (dealer) dealer->SetChipsOnEverySeat();
    };
    // The flight itself is the owner, since the popup would be gone before the end.
    flight->Fly(flight->ListOfChipsToAnim, BuyBtn->Owner(), HeaderProfile->ChipText->Owner(), CollectAnim::UsualCount,
                {.owner = flight, .landed = landed});
}

// The screen entry must match the one passed in Open. The callback and the destruction wait for
// the motion to finish, and the callback runs first because it is a member of the object being
// destroyed.
void LeaveTablePopupOffer::Close(bool invokeCallback) {
    PopupMotion& motion = *Get<PopupMotion>();
    if (!motion.IsOpen()) return;
    BackBtnScreenManager::CloseScreen({this, &LeaveTablePopupOffer::Skip});
    motion.Close([this, invokeCallback] {
        if (invokeCallback && CallbackOnClose) CallbackOnClose();
        Owner().Destroy();
    });
}

}  // namespace Game
