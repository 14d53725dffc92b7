/*
 * Takes the player from the table to the menu scene, by way of the pause menu, a possible offer
 * and a question if a hand is in play. YesBtn is the point of no return: it sets `leaving`, pays
 * the seats, then lets Switching save and load the menu, after an interstitial if one can be
 * shown. The back key's actions are swapped along the way to match what is open.
 */
#include "game/table/SwitchToMenu.h"

#include "game/progression/AchievementsManager.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SoundManager.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "game/table/Table.h"
#include "sdk/ZelmManager.h"

namespace Game {

void SwitchToMenu::OpenPauseMenu() {
    // If the menu does not open, the back key's actions stay as they were.
    if (leaving || !PauseMenu->Open()) return;
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::OpenPauseMenu});
    BackBtnScreenManager::OpenScreen({this, &SwitchToMenu::ClosePauseMenu});
}

void SwitchToMenu::ClosePauseMenu() {
    if (leaving || !PauseMenu->Close()) return;
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::ClosePauseMenu});
    BackBtnScreenManager::OpenScreen({this, &SwitchToMenu::OpenPauseMenu});
}

void SwitchToMenu::OpenLeaveTableOffer() {
    SpecialOffersManager& offers = *Get<SpecialOffersManager>();
    if (!offers.CanShowLeaveTableOffer()) return SwitchToMenuMethod();
    // A claimed offer keeps the player at the table; only skipping it goes on.
    offers.LeaveTableOfferPopupSpawn([self = Ref(*this)] {
        // The table may be gone by the time the offer is skipped, hence the check.
        if (self) self->SwitchToMenuMethod();
    });
}

void SwitchToMenu::SwitchToMenuMethod() {
    // With no hand in play there is nothing to confirm, so the answer is taken as yes.
    HandInPlay() ? OpenPopup() : YesBtn();
}

bool SwitchToMenu::HandInPlay() const {
    return std::ranges::any_of(Get<Dealer>()->ListOfPlayersOnTableRound,
                               [](const Ref<Player>& seat) { return !seat->Bot && seat->MadeDeal && seat->DealtIn; });
}

void SwitchToMenu::OpenPopup() {
    // A popup already open must not register its back action twice.
    if (leaving || LeaveTablePopup->IsOpen()) return;
    BackBtnScreenManager::OpenScreen({this, &SwitchToMenu::ClosePopup});
    LeaveTablePopup->Open();
}

void SwitchToMenu::ClosePopup() {
    if (leaving) return;
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::ClosePopup});
    LeaveTablePopup->Close();
}

void SwitchToMenu::YesBtn() {
    // The first call gets the old false and goes on; a second press stops here, before the seats
    // are paid again.
    if (std::exchange(leaving, true)) return;
    allChipsWherePlayerDontMakeDealToBalance();
    Switching();
}

// Seats that are on their way out of a chair count too: their chips are still in the air.
void SwitchToMenu::allChipsWherePlayerDontMakeDealToBalance() {
    for (Player* seat : Get<Table>()->Seats->GetAllInChildren<Player>()) {
        if (!seat->Bot) seat->LeaveTable();
    }
}

void SwitchToMenu::Switching() {
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::ClosePauseMenu});
    BackBtnScreenManager::CloseScreen({this, &SwitchToMenu::ClosePopup});
    // Registered after the other two are closed, so that the back key cannot reach the menu or the
    // popup while the lobby loads.
    WaitForLobby();
    SaveSystem& save = *SaveSystem::Instance;
    save.A_PlayHandInRow = 0;
    save.Save();

    Zelmor::Sdk::AdsManager* ads = Zelmor::Sdk::ZelmManager::I ? &Zelmor::Sdk::ZelmManager::I->AdsManager() : nullptr;
    if (!ads || !ads->CanShowInterstitial()) return LoadMenu();
    // The menu loads from the callback, so the table stays until the ad reports back.
    ads->ShowInterstitial("Gameplay", [self = Ref(*this)] {
        if (!self) return;
        self->Get<AchievementsManager>()->AddToAchievements({.adsWatched = 1});
        SaveSystem::Instance->InterstitialPlayed = true;
        Tween::KillAll();
        self->LoadMenu();
    });
}

void SwitchToMenu::LoadMenu() {
    SoundManager& sound = *SoundManager::Instance;
    // The argument is the loop to fade to, as in Table::SetTable.
    sound.MusicStop(sound.menuLoop);
    App::Current().Scenes.Load("Menu");
}

void SwitchToMenu::WaitForLobby() {
    BackBtnScreenManager::OpenScreen({this, &SwitchToMenu::WaitForLobby});
}

}  // namespace Game
