/*
 * Fills in the card's stakes, wires its button and lights its glow at start. A press then takes
 * one of two ways: with enough chips and a connection, a routine stores the table and loads the
 * gameplay scene; with too few chips, the player gets an offer or a popup. The static `entering`
 * is shared by all cards, so one entry at a time can run.
 */
#include "game/shell/TableCard.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/PopupController.h"
#include "game/shell/SwitchScene.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "platform/Connectivity.h"

namespace Game {

void TableCard::OnStart() {
    // Every stake is a whole number of thousands or millions, so the short text carries no decimals.
    const bool unlimited = IndexOfTable == GameEconomy::TableCount - 1;
    MinMaxBetText->Set(
        Format("{0}\n{1}", GameUtil::IntToTextShortCut(GameUtil::GetMinBetAtTable(IndexOfTable)),
               unlimited ? UnlimitedBets : GameUtil::IntToTextShortCut(GameUtil::GetMaxBetOnTable(IndexOfTable))));

    Button& button = *Get<Button>();
    // Cleared first, so that a press runs this one handler and nothing added to the button
    // earlier.
    button.OnClick.RemoveAll();
    button.OnClick.Add(this, [this] { SwitchToTable(IndexOfTable); });
    IsTableLocked();
}

void TableCard::HighLight() {
    if (!highlighted) Enlarge(true);
}

void TableCard::DeHighLight() {
    if (highlighted) Enlarge(false);
}

void TableCard::Enlarge(bool on) {
    highlighted = on;
    Owner().ScaleTo(on ? 1.03f : 1, 0.2f);
}

void TableCard::IsTableLocked() {
    LocketTableSilulete->Fade(0, 0.1f).Then(this, [this] {
        LocketTableSilulete->Owner().SetActive(false);
        // Equality counts, as it does on a press: a balance of exactly the minimum bet lights the
        // glow.
        Glow->SetActive(SaveSystem::Instance->ChipsInGame >= GameUtil::GetMinBetAtTable(IndexOfTable));
    });
}

void TableCard::SwitchToTable(int index) {
    if (entering.IsAlive()) return;
    if (SaveSystem::Instance->ChipsInGame >= GameUtil::GetMinBetAtTable(index)) {
        Platform::Connectivity& connectivity = Services().connectivity;
        connectivity.Refresh();
        // Offline, the press does nothing, and the player may try again.
        if (connectivity.IsReachable()) Start(SwitchSceneToTable(index));
        return;
    }

    SpecialOffersManager& offers = *Manager->Get<SpecialOffersManager>();
    // The access pack is offered for the pressed table; an active starter pack takes its place,
    // and the plain popup is the last resort.
    switch (offers.CanShowAccessPack()) {
        case accessPackCanBeShown::Yes: return offers.AccessPackOffer(index);
        case accessPackCanBeShown::StarterIsActive: return offers.StarterPackButton();
        default: return Manager->Get<PopupController>()->PopupNotEnoughtSpawn(Translate("PopUp.NotEnoughChip"));
    }
}

Routine TableCard::SwitchSceneToTable(int index) {
    // Set before the wait below, so that a second press within those 0.4 seconds cannot start
    // another load.
    entering = this;
    Tween::KillAll();
    Manager->Get<SwitchScene>()->SwitchToTable(index);
    co_await Seconds(0.4f);
    App::Current().Scenes.Load("Gameplay");
}

}  // namespace Game
