/*
 * Fills the payout popup from the save when it opens and again on every fixed update, so that the
 * texts, the buy button and the surrender glow follow a purchase or a change of rules without
 * being told.
 */
#include "game/table/PayTable.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/SaveSystem.h"
#include "game/table/GameRulesManager.h"

namespace Game {

void PayTable::Open() {
    BackBtnScreenManager::OpenScreen({this, &PayTable::Close});
    SetPlayTable();
    // The lock beside it says what the price is for.
    BuyBtnText->Set(GameRulesManager::RulesPackPrice());
    PayTableContainer->Open();
}

void PayTable::Close() {
    BackBtnScreenManager::CloseScreen({this, &PayTable::Close});
    PayTableContainer->Close();
}

void PayTable::SetPlayTable() {
    const SaveSystem& save = *SaveSystem::Instance;
    const bool owned = save.RulesBlackjack;
    // An empty glowLit differs from true and from false, so the first refresh starts a fade. After
    // that a fade starts only when ownership changes, not anew on every fixed update.
    if (glowLit != !owned) {
        glowLit = !owned;
        SurrenderGlow->Fade(*glowLit ? 1 : 0, 0.2f);
    }
    BuyBtn->SetActive(!owned);

    BlackjackPayout->SetTerm(save.RulesPayout ? "Rules.Payout.Additional" : "Rules.Payout.Basic");
    SurrenderPayout->SetTerm(owned && !save.RulesSurrender ? "PayTable.SurrenderOff" : "PayTable.SurrenderPays");
    SurrenderPayout->Owner().SetActive(owned);
}

void PayTable::SurrenderBuyBtn() {
    SceneManager->Get<SpecialOffersManager>()->GameRulePackButton();
}

void PayTable::OpenRules() {
    Close();
    SceneManager->Get<GameRulesManager>()->OpenGameRulesButton();
}

}  // namespace Game
