/*
 * Pays the player a chip bonus for an interstitial and sends a chip flying to the balance on
 * screen. SetUp binds the claim button, the background and the back key to the same Claim. Claim
 * books and saves the bonus at once, closes the popup and then starts the flight, which ends by
 * destroying the popup. Profile may carry a Dealer or a profile header, and both Balance and
 * RefreshBalance ask for the Dealer first.
 */
#include "game/shell/InterstitialPopup.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/SortingLayer.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {
namespace {

/// Above every other popup and screen.
constexpr int OwnLayer = 100;
constexpr float ChipFlight = 0.4f;

}  // namespace

void InterstitialPopup::SetUp() {
    BackBtnScreenManager::OpenScreen({this, &InterstitialPopup::Claim});
    Owner().Add<SortingLayer>(OwnLayer);
    ClaimBtn->OnClick.Add(this, &InterstitialPopup::Claim);
    Background->OnClick.Add(this, &InterstitialPopup::Claim);
    Get<PopupMotion>()->Open();
}

void InterstitialPopup::Claim() {
    // The popup still exists while its closing motion and the flight run, so a second press could
    // arrive; only the first one pays.
    if (std::exchange(claimed, true)) return;
    BackBtnScreenManager::CloseScreen({this, &InterstitialPopup::Claim});
    SaveSystem& save = *SaveSystem::Instance;
    save.ChipsInGame += GameEconomy::InterstitialAdsChipBonus;
    save.InterstitialPlayed = false;
    save.Save();
    SoundManager::Instance->Claim();

    // Read before the closing motion starts, since that could move the button.
    const Vec2 from = ClaimBtn->Owner().WorldPosition();
    Get<PopupMotion>()->Close([this, from] { Start(FlyChipToBalance(from)); });
}

Routine InterstitialPopup::FlyChipToBalance(Vec2 from) {
    const Ref<Object> target = Balance();
    if (target && !ListOfChipsForAnim.empty()) {
        const Ref<Object> chip = ParentObject->Instantiate(ListOfChipsForAnim.front());
        chip->Name = "ChipToAnimate";
        chip->Scale = {1, 1};
        chip->Rotation = 0;
        chip->SetWorldPosition(from);
        co_await chip->WorldMove(target->WorldPosition(), ChipFlight);
        SoundManager::Instance->ChipMove();
        RefreshBalance();
        if (chip) chip->Destroy();
    }
    Owner().Destroy();
}

Object* InterstitialPopup::Balance() const {
    if (const Dealer* dealer = Profile->Get<Dealer>()) {
        const auto& seats = dealer->ListOfPlayersOnTable;
        // Searched from the back, so with several main seats the chip flies to the last one in the
        // list.
        const auto own = std::ranges::find_if(seats.rbegin(), seats.rend(),
                                              [](const Ref<Player>& seat) { return seat->IsMainSeat(); });
        return own == seats.rend() ? nullptr : (*own)->ChipBalanceGO.Get();
    }
    // Qualified because Profile alone names the member here, not the type.
    const Game::Profile* header = Profile->Get<Game::Profile>();
    return header && header->ChipText ? &header->ChipText->Owner() : nullptr;
}

void InterstitialPopup::RefreshBalance() const {
    if (const Dealer* dealer = Profile->Get<Dealer>()) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat->IsMainSeat()) seat->SetChips();
        }
    } else if (Game::Profile* header = Profile->Get<Game::Profile>()) {
        header->SetChipsAndVip(true, true);
    }
}

}  // namespace Game
