/*
 * Draws the house rules screen from the save and writes the player's changes back to it. Each
 * change passes MayChange first, then alters the save, stores it and redraws the controls it
 * touched. Opening redraws everything, holds the shared header and registers the back button;
 * closing undoes the last two. A purchase ends in RulesBought, which fades the offer away.
 */
#include "game/table/GameRulesManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SharedHeader.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/widgets/CustomToggle.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

constexpr float Step = 0.2f;
/// The time that the rules-pack offer takes to close at the table before the screen comes.
constexpr float AfterTheOffer = 0.5f;

bool AtTheTable() {
    return App::Current().Scenes.ActiveName() == "Gameplay";
}

}  // namespace

bool GameRulesManager::IsOpen() const {
    return GameRulesCustomization && GameRulesCustomization->IsOpen();
}

std::string GameRulesManager::RulesPackPrice() {
    using Zelmor::Sdk::ZelmManager;
    // A missing manager and an unknown key both end in an empty price, which leaves the buy button
    // with its label alone.
    const Zelmor::Sdk::IAPItem* pack =
        ZelmManager::I ? ZelmManager::I->GetIAPItemByKey(SdksInitialization::blackjackRules) : nullptr;
    return pack ? pack->ActiveItem().Price() : std::string();
}

// Runs at start and again at each opening, so the screen picks up whatever the save holds by then.
// It sets the alphas directly, without a fade.
void GameRulesManager::SetRulesScreenOnStart() {
    SaveSystem& save = *SaveSystem::Instance;
    const bool owned = save.RulesBlackjack;
    GreenBackground->Alpha = BuyContainer->Alpha = owned ? 0 : 1;
    BuyContainer->Owner().SetActive(!owned);
    ShowHeading(owned);
    BuyBtnText->Set(Format("{0} {1}", Translate("BlackjackRules.Iap"), RulesPackPrice()));

    ShowSwitch(ToggleBlackjackPayout, save.RulesPayout);
    ShowSwitch(ToggleDealer, save.RulesDealer);
    ShowSwitch(ToggleSurrender, save.RulesSurrender);
    ShowSwitch(ToggleDoubleAfterSplit, save.RulesDoubleAfterSplit);
    ShowChoices(ListOfNumberOfDecksBtns, DeckChoices, save.RulesNumberOfDecks);
    ShowChoices(ListOfReshuffleBtns, ReshuffleChoices, save.RulesReshuffleAfter);
    ShowFelt();
}

void GameRulesManager::ShowFelt() {
    const SaveSystem& save = *SaveSystem::Instance;
    // A set flag stands for the additional rule, on the right of its switch: payout set is 6 to 5,
    // and clear is 3 to 2.
    FeltPayoutText->SetTerm(save.RulesPayout ? "Felt.Pays6to5" : "Felt.Pays3to2");
    FeltDealerText->SetTerm(save.RulesDealer ? "Felt.DealerStandsOnAll17" : "Felt.DealerHitsSoft17");
}

void GameRulesManager::ShowHeading(bool owned) {
    AdditionaRulesText->Style.font = owned ? InactiveFont : ActiveFontAdditional;
    const std::string heading = Translate("BlackjackRules.AdditionalRules");
    AdditionaRulesText->Set(owned ? Format("{0} <sprite=\"icons\" name=\"check\">", heading) : heading);
}

void GameRulesManager::ShowSwitch(const RuleSwitch& rule, bool on) {
    on ? rule.Toggle->On() : rule.Toggle->Off();
    rule.LeftText->Style.font = on ? InactiveFont : ActiveFontBasic;
    rule.RightText->Style.font = on ? ActiveFontAdditional : InactiveFont;
}

void GameRulesManager::ShowChoices(std::span<const Ref<Image>> buttons, std::span<const int> values, int chosen) {
    // Buttons and values pair up by index, so values must be at least as long as buttons. For the
    // decks, a choice of 8 lights button 0 in the basic look and a choice of 2 lights button 2 in
    // the additional one. A value that is not in the list leaves all the buttons inactive.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool selected = values[i] == chosen, basic = i == 0;
        buttons[i]->Sprite = !selected ? InactiveBtnSprite : basic ? ActiveBtnSprite : ActiveBtnSpriteAdditional;
        buttons[i]->Owner().Child(0).Get<Text>()->Style.font = !selected ? InactiveFont
                                                               : basic   ? ActiveFontBasic
                                                                         : ActiveFontAdditional;
    }
}

void GameRulesManager::OpenGameRulesButton() {
    SetRulesScreenOnStart();
    SpecialOffersManager& offers = *Get<SpecialOffersManager>();
    const Object* offer = offers.GameRulePackPopUp.Get();
    const bool offerShown = AtTheTable() && offer && offer->IsActiveInHierarchy();
    if (offerShown) {
        // Invoking the offer's own button runs whatever is attached to its click, as if the player
        // had pressed it.
        if (Object* close = offer->Find("Close")) close->Get<Button>()->OnClick.Invoke();
        delayedOpening = After(AfterTheOffer, [this] { GameRulesCustomization->Open(); });
    } else {
        GameRulesCustomization->Open();
    }
    // The header and the back button are taken at once, even when the screen itself comes half a
    // second later. Going back during that wait thus reaches CloseGameRulesBtn, which cancels the
    // opening.
    HoldHeader(true);
    BackBtnScreenManager::OpenScreen({this, &GameRulesManager::CloseGameRulesBtn});
    // In the lobby the offer comes over the screen, for a player who has not got the pack.
    if (!AtTheTable()) offers.GameRulePackButton();
}

void GameRulesManager::CloseGameRulesBtn() {
    // Closed before it came, it does not come.
    delayedOpening.Stop();
    GameRulesCustomization->Close();
    HoldHeader(false);
    // This names the same object and method as the OpenScreen call; keep the two alike.
    BackBtnScreenManager::CloseScreen({this, &GameRulesManager::CloseGameRulesBtn});
}

void GameRulesManager::HoldHeader(bool held) {
    // Does nothing if Profile is unset or carries no SharedHeader.
    if (SharedHeader* header = Profile ? Profile->Get<SharedHeader>() : nullptr) header->Hold(*this, held);
}

// A refusal has visible effects, a popup and a shaking buy button, so call this for an actual
// attempt and not merely to ask whether the pack is owned.
bool GameRulesManager::MayChange() {
    if (SaveSystem::Instance->RulesBlackjack) return true;
    Get<PopupController>()->PopupNotEnoughtSpawn(Translate("Popup.AdditionalRulesBuy"));
    BuyBtn->Get<ShakeAnim>()->StartAnimation();
    BuyBtn->Get<ScaleAnim>()->StartAnimation();
    return false;
}

// The setting is a reference into the save itself, so flipping it changes the data that Save then
// stores. The felt is redrawn for each switch, though its texts depend on the payout and dealer
// flags alone.
void GameRulesManager::Flip(bool& setting, const RuleSwitch& rule) {
    if (!MayChange()) return;
    setting = !setting;
    SaveSystem::Instance->Save();
    ShowSwitch(rule, setting);
    ShowFelt();
}

void GameRulesManager::BlackjakPayoutBtn() {
    Flip(SaveSystem::Instance->RulesPayout, ToggleBlackjackPayout);
}

void GameRulesManager::DealerBtn() {
    Flip(SaveSystem::Instance->RulesDealer, ToggleDealer);
}

void GameRulesManager::SurrnederBtn() {
    Flip(SaveSystem::Instance->RulesSurrender, ToggleSurrender);
}

void GameRulesManager::DoubleDownAfterSplitBtn() {
    Flip(SaveSystem::Instance->RulesDoubleAfterSplit, ToggleDoubleAfterSplit);
}

// Pass one of DeckChoices: another number would still be saved, but no button would light up for
// it.
void GameRulesManager::DeckBtn(int decks) {
    if (!MayChange()) return;
    SaveSystem::Instance->RulesNumberOfDecks = decks;
    SaveSystem::Instance->Save();
    ShowChoices(ListOfNumberOfDecksBtns, DeckChoices, decks);
}

void GameRulesManager::ReshuffleBtn(int percents) {
    if (!MayChange()) return;
    SaveSystem::Instance->RulesReshuffleAfter = percents;
    SaveSystem::Instance->Save();
    ShowChoices(ListOfReshuffleBtns, ReshuffleChoices, percents);
}

void GameRulesManager::BuyRulesPack() {
    using Zelmor::Sdk::ZelmManager;
    if (!ZelmManager::I || !ZelmManager::I->GetIAPItemByKey(SdksInitialization::blackjackRules)->AddProduct()) return;
    SoundManager::Instance->ShopBuy();
    RulesBought();
}

void GameRulesManager::RulesBought() {
    // Changes the look alone; the switches and choices keep their settings.
    ShowHeading(true);
    GreenBackground->Fade(0, Step);
    BuyBtn->Get<ShakeAnim>()->StopAnimation();
    BuyBtn->Get<ScaleAnim>()->StopAnimation();
    // The container is deactivated after the fade, since doing it earlier would cut the fade
    // short.
    BuyContainer->Fade(0, Step).Then(this, [this] { BuyContainer->Owner().SetActive(false); });
}

}  // namespace Game
