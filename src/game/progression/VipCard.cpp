/*
 * Dresses one card of the VIP screen to suit the player's level and sells the upgrade to it.
 * SetUpVipCard compares the card's level with the one that the saved points give, sets colours and
 * texts, and ends in SetBuyBtn, which shows a buy button only where the upgrade table has an
 * entry. A purchase closes the screen and refreshes the badges at the table. The tab with further
 * benefits slides out over an overlay that all cards share through vipManager, so a card hides the
 * overlay after its fade only when no card wants its tab.
 */
#include "game/progression/VipCard.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/progression/VipManager.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Zelmor::Sdk::ZelmManager;

constexpr float FrameFade = 0.2f, ButtonFade = 0.3f, ButtonMove = 0.4f;
constexpr int Levels = GameEconomy::VipLevelCount;
// Indexed by level, so the order must be that of the levels.
constexpr std::array LevelTerms{"Vip.Bronze",   "Vip.Silver",  "Vip.Gold",
                                "Vip.Platinum", "Vip.Diamond", "Vip.RedDiamond"};

/// Rows are the player's level, columns the card's; empty where nothing is sold.
constexpr std::array<std::array<int, Levels>, Levels> Upgrades{{
    {0, 1, 2, 3, 4, 5},
    {0, 0, 2, 3, 4, 5},
    {0, 0, 0, 3, 6, 7},
    {0, 0, 0, 0, 6, 8},
    {0, 0, 0, 0, 0, 6},
    {0, 0, 0, 0, 0, 0},
}};

// The values index Names in GetBonusIconString, so both lists must keep the same order.
enum Bonus { TableBonus, Rent, Piggy, Shop, Mission, Ad, Estate };

int CurrentLevel() {
    return GameUtil::GetIndexOfVipFromVipPoints(SaveSystem::Instance->VipPoints);
}

std::string Short(int64_t number) {
    return GameUtil::IntToTextShortCut(number);
}

// Cards from Platinum up are mirrored: their icons stand before the text, those of the lower
// levels after it.
bool IconFirst(int level) {
    return level >= static_cast<int>(VipCard::Vip::Platinum);
}

/// A benefit's term with its icon, on the side that faces the card's edge.
std::string Line(int level, bool current, std::string_view term, int bonus) {
    const std::string icon = VipCard::GetBonusIconString(current, bonus, !IconFirst(level));
    return IconFirst(level) ? icon + Translate(term) : Translate(term) + icon;
}

}  // namespace

std::string VipCard::GetIapID(int actualVip, int indexOfVip) {
    const bool known = actualVip >= 0 && actualVip < Levels && indexOfVip >= 0 && indexOfVip < Levels;
    // For a Gold player (row 2) and the Diamond card (column 4) the table gives 6, hence
    // "blackjack.vipupgrade6". The same level, a lower one or an index out of range gives 0 and
    // the chip pack's key, which SetBuyBtn reads as nothing to sell.
    const int upgrade = known ? Upgrades[actualVip][indexOfVip] : 0;
    return upgrade ? fmt::format("blackjack.vipupgrade{}", upgrade) : "blackjack.chips1";
}

std::string VipCard::GetBonusIconString(bool green, int indexOfBonus, bool /*left*/) {
    static constexpr std::array Names{"table", "rent", "piggy", "shop", "mission", "ad", "estate"};
    if (indexOfBonus < 0 || indexOfBonus >= static_cast<int>(Names.size())) {
        return fmt::format("    <sprite=\"dots\" name=\"{}\">", green ? "green" : "blue");
    }
    // Index 2 on the current card gives "piggy_green", on another card "piggy". An unknown index
    // has fallen back to a coloured dot above.
    return fmt::format("    <sprite=\"bonus_icons\" name=\"{}{}\">", Names[indexOfBonus], green ? "_green" : "");
}

std::string VipCard::BenefitsText(int level, bool current) {
    using namespace GameEconomy;
    // The level indexes the lists unchecked; SetUpVipCard has already turned away values outside 0
    // to Levels - 1.
    const int64_t cap = ListOfPiggyCap[level];
    if (level == static_cast<int>(Vip::Bronze)) {
        return Format(Translate("Vip.PiggyCap") + GetBonusIconString(current, Piggy, true), Short(cap),
                      ListOfCashbackpercent[level]);
    }
    // The translated lines are joined first and filled by a single Format call, so their
    // placeholders share one list of arguments: cap, cashback, rent, multiplier. Adding or moving
    // an argument affects the translations too.
    const std::string pattern = Line(level, current, "Vip.PiggyCap", Piggy) + "\n" +
                                Line(level, current, "Vip.DailyRent", Rent) + "\n" +
                                Line(level, current, "Vip.Multiplier", Mission) + "\n";
    return Format(pattern, Short(cap), ListOfCashbackpercent[level], Short(ListOfDailyRent[level]),
                  static_cast<double>(ListOfMissionsMultiplier[level]));
}

std::string VipCard::MoreBenefitsText(int level, bool current) {
    using namespace GameEconomy;
    const std::string pattern =
        Line(level, current, "Vip.BonusChip", Shop) + "\n" + Line(level, current, "Vip.RewardedAds", Ad);
    return Format(pattern, ListOfBonusChipOnPurchase[level], ListOfRewardedAdsMultiplier[level]);
}

std::string VipCard::RequiredText(int level, bool current) {
    static constexpr const char* CheckSign = "<sprite=\"check\" name=\"check\">";
    static constexpr const char* GreenVip = "<sprite=\"vip_green\" name=\"vip_green\">";
    const std::string threshold = Short(GameUtil::GetVipPointsFromRank(level));
    const std::string tint = current ? "#DFFFAC" : "#ACF7FF";
    // Up to Gold the number comes before the VIP icon, from Platinum on after it, mirrored like
    // the benefit lines.
    if (level <= static_cast<int>(Vip::Gold)) {
        if (current) return fmt::format("{}     {}  {}", CheckSign, threshold, GreenVip);
        return fmt::format("{}  <sprite=\"chip_vip\" name=\"vip\" color={}>", threshold, tint);
    }
    if (!current) return fmt::format("<sprite=\"chip_vip\" name=\"vip\" color={}>  {}", tint, threshold);
    // The three texts differ only in their blanks, which shift the content for each card, so they
    // cannot be merged into one.
    switch (static_cast<Vip>(level)) {
        case Vip::Platinum: return fmt::format("  {}  {}     {}", GreenVip, threshold, CheckSign);
        case Vip::Diamond: return fmt::format("{}  {}     {}     ", GreenVip, threshold, CheckSign);
        default: return fmt::format("{}  {}     {}", GreenVip, threshold, CheckSign);
    }
}

void VipCard::SetUpVipCard(bool OnVipOpen) {
    const int level = Level();
    if (level < 0 || level >= Levels) return;
    const int current = CurrentLevel();
    const bool isCurrent = level == current;
    // When the screen opens, the buy button takes its place without animation; a change while it
    // is open is animated.
    const float fade = OnVipOpen ? 0 : ButtonFade, move = OnVipOpen ? 0 : ButtonMove;

    if (VipCardBackground) VipCardBackground->Tint = isCurrent ? CurrentBackground : OtherBackground;
    if (VipBadgeFrame) VipBadgeFrame->Fade(isCurrent ? 1 : 0, FrameFade);
    if (NameOfVipCard) NameOfVipCard->Style.font = isCurrent ? VipNameActive : VipNameNormal;
    const Color tint = isCurrent ? CurrentText : OtherText;
    for (const Ref<Text>& text : {ContentText, ContentText_2, RequiredVip}) {
        if (text) text->Tint = tint;
    }
    if (RequiredVip) RequiredVip->Set(RequiredText(level, isCurrent));

    // Only the card of the player's level hands over its text, so the manager points at the time
    // display of the current card.
    if (isCurrent && vipManager) vipManager->VipDaysLeftText = EndTimeText;
    if (EndTimeText && level != static_cast<int>(Vip::Bronze)) EndTimeText->Fade(isCurrent ? 1 : 0, FrameFade);

    // The sprite list holds pairs, other card first and current card second: 0 and 1 for this
    // image, 2 and 3 for the next, so it needs four entries.
    if (MoreInfoImg) MoreInfoImg->Sprite = ListOfMoreInfoSprites[isCurrent ? 1 : 0];
    if (MoreInfoImg2) MoreInfoImg2->Sprite = ListOfMoreInfoSprites[isCurrent ? 3 : 2];
    if (NameOfVipCard) NameOfVipCard->Set(Format("{0}", Translate(LevelTerms[level])));

    if (ContentText) ContentText->Set(BenefitsText(level, isCurrent));
    if (ContentText_2 && level != static_cast<int>(Vip::Bronze)) ContentText_2->Set(MoreBenefitsText(level, isCurrent));

    SetBuyBtn(current, level, fade, move);
}

void VipCard::SetBuyBtn(int actualVip, int indexOfVip, float AnimDurationFade, float AnimDurationMove) {
    if (!VipBuyButton) return;
    Object& button = VipBuyButton->Owner();
    CanvasGroup& group = *button.Get<CanvasGroup>();
    const bool left = OnLeft();
    const std::string key = GetIapID(actualVip, indexOfVip);
    VipBuyButton->Owner().Name = "Buy:" + key;
    // Only an upgrade that the table offers is sold: anything else would be a chip pack in the wrong place.
    if (actualVip >= indexOfVip || key == "blackjack.chips1") {
        // The handler and the touches go at once, not after the fade, so a button on its way out
        // can no longer start a purchase.
        VipBuyButton->OnClick.RemoveAll();
        buyShown = false;
        group.BlocksTouches = false;
        group.Fade(0, AnimDurationFade).Ease(Linear);
        button.MoveX(left ? posXInactiveL : posXInactiveR, AnimDurationMove).Then(this, [this] {
            // A later set-up may have shown it again meanwhile.
            if (VipBuyButton && !buyShown) VipBuyButton->Owner().SetActive(false);
        });
        return;
    }
    button.SetActive(true);
    // Set before any older slide-out can finish, so that its callback leaves the button active.
    buyShown = true;
    group.BlocksTouches = true;
    group.Fade(1, AnimDurationFade).Ease(Linear);
    button.MoveX(left ? posXActiveL : posXActiveR, AnimDurationMove);
    // Set-up may run many times for one card; without this, every run would add another purchase
    // to the same press.
    VipBuyButton->OnClick.RemoveAll();
    // The handler keeps a copy of the key, since the local one is gone by the time of the press.
    VipBuyButton->OnClick.Add(this, [this, key] { Buy(key); });
    if (button.ChildCount() > 0) {
        if (Text* price = button.Child(0).Get<Text>()) {
            auto* item = ZelmManager::I ? ZelmManager::I->GetIAPItemByKey(key) : nullptr;
            // With no shop item for the key the price is left blank rather than showing an old
            // one.
            price->Set(item ? item->ActiveItem().Price() : std::string());
        }
    }
}

void VipCard::Buy(const std::string& key) {
    auto* item = ZelmManager::I ? ZelmManager::I->GetIAPItemByKey(key) : nullptr;
    // An unknown item or a refused purchase ends here, with no sound and the screen still open.
    if (!item || !item->AddProduct()) return;
    SoundManager::Instance->ShopBuy();
    if (!vipManager) return;
    vipManager->SetVipScreen(false);
    vipManager->AnimFromIapManager(Level());
    // Only this scene has seats whose VIP image may need to change after the purchase.
    if (App::Current().Scenes.ActiveName() != "Gameplay") return;
    if (Object* manager = GameUtil::GetSceneManager()) {
        if (const Dealer* dealer = manager->Get<Dealer>()) {
            for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
                if (seat) seat->SetVipImage();
            }
        }
    }
}

void VipCard::OpenMoreInfoBtnListener() {
    // The flag changes only when a slide has ended. A press during the opening slide therefore
    // opens again, and one during the closing slide closes again.
    if (!moreInfoOpened) return OpenMoreInfo();
    if (vipManager && vipManager->BlackLayoutMOreInfoVip) {
        if (auto* press = vipManager->BlackLayoutMOreInfoVip->Get<Button>()) press->OnClick.RemoveAll();
    }
    CloseMoreInfo();
}

void VipCard::OpenMoreInfo() {
    if (!vipManager || !vipManager->BlackLayoutMOreInfoVip) return;
    Image& overlay = *vipManager->BlackLayoutMOreInfoVip;
    Button& press = *overlay.Get<Button>();
    // The overlay is shared, so the handler of a card opened earlier has to go, or one press would
    // reach both cards.
    press.OnClick.RemoveAll();
    press.OnClick.Add(this, &VipCard::OpenMoreInfoBtnListener);
    // Set at once, whereas moreInfoOpened waits for the slide, so another card's closing fade
    // already sees that the overlay is needed.
    tabWanted = true;
    overlay.Owner().SetActive(true);
    // The overlay goes to the front first and the card after it, which leaves the card on top
    // among its siblings. The other way round, the overlay would cover the card.
    overlay.Owner().SetAsLastSibling();
    Owner().SetAsLastSibling();

    overlay.Fade(0, TabFadeSeconds);
    if (BlackOverlay2) BlackOverlay2->Fade(1, TabFadeSeconds);
    if (ContentText_2) ContentText_2->Get<CanvasGroup>()->Fade(1, TabFadeSeconds);
    if (MoreInfoImg) MoreInfoImg->Fade(0, TabFadeSeconds);
    if (MoreInfoImg2) MoreInfoImg2->Fade(1, TabFadeSeconds);
    Owner().MoveX(ListOfPosMoreInfoTab[1], TabSeconds).Then(this, [this] { moreInfoOpened = true; });
}

void VipCard::CloseMoreInfo() {
    // Cleared before the fade begins, so that this card does not count itself when the callback
    // asks AnyTabWanted.
    tabWanted = false;
    Owner().MoveX(ListOfPosMoreInfoTab[0], TabSeconds).Then(this, [this] { moreInfoOpened = false; });
    if (ContentText_2) ContentText_2->Get<CanvasGroup>()->Fade(0, TabFadeSeconds);
    if (BlackOverlay2) BlackOverlay2->Fade(0, TabFadeSeconds);
    if (MoreInfoImg) MoreInfoImg->Fade(1, TabFadeSeconds);
    if (MoreInfoImg2) MoreInfoImg2->Fade(0, TabFadeSeconds);
    if (!vipManager || !vipManager->BlackLayoutMOreInfoVip) return;
    Image& overlay = *vipManager->BlackLayoutMOreInfoVip;
    overlay.Fade(0, TabFadeSeconds).Then(this, [this] {
        // Another card, or this one again, may have opened its tab meanwhile.
        if (vipManager && vipManager->BlackLayoutMOreInfoVip && !AnyTabWanted()) {
            vipManager->BlackLayoutMOreInfoVip->Owner().SetActive(false);
        }
    });
}

bool VipCard::AnyTabWanted() const {
    // Without a manager there is no list of cards to ask, and only this card's own wish counts.
    if (!vipManager) return tabWanted;
    return std::ranges::any_of(vipManager->ListOfVipCards,
                               [](const Ref<VipCard>& card) { return card && card->tabWanted; });
}

void VipCard::CloseMoreInfoAtOnce() {
    // Testing both flags also catches a tab that is still sliding, out or back, and not just one
    // fully open.
    if (!moreInfoOpened && !tabWanted) return;
    tabWanted = false;
    // The slide must be stopped first, or it would go on moving the card away from the position
    // set on the next line.
    Owner().KillTweens();
    Owner().AnchoredPosition.x = ListOfPosMoreInfoTab[0];
    moreInfoOpened = false;
    if (ContentText_2) ContentText_2->Get<CanvasGroup>()->Alpha = 0;
    if (BlackOverlay2) BlackOverlay2->Tint.a = 0;
    if (MoreInfoImg) MoreInfoImg->Tint.a = 1;
    if (MoreInfoImg2) MoreInfoImg2->Tint.a = 0;
    if (vipManager && vipManager->BlackLayoutMOreInfoVip) {
        vipManager->BlackLayoutMOreInfoVip->Get<Button>()->OnClick.RemoveAll();
        vipManager->BlackLayoutMOreInfoVip->Owner().SetActive(false);
    }
}

}  // namespace Game
