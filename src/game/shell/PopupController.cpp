/*
 * Makes popups from the scene's templates on demand and, at each physics step, compares the saved
 * VIP points with those last announced. A change goes through AnnounceVipChange to VipPopup and is
 * then written back to the save, so that it is told once. OnStart has to load the last announced
 * points before the first step, or the whole balance would look like a change.
 */
#include "game/shell/PopupController.h"

#include "game/progression/AchievementCompletedPopup.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/progression/Tutorial.h"
#include "game/progression/VipPopup.h"
#include "game/shell/ExitConfirmationPopup.h"
#include "game/shell/InterstitialPopup.h"
#include "game/shell/PopupNotEnough.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/PayTable.h"

namespace Game {

// Defined in the source file, so only the members below can instantiate it. Callers must test the
// result, which is null when the scene gave no template.
template <class Popup>
Popup* PopupController::Spawn(const Template& source) const {
    return source ? ParentObject->Instantiate(source).Get<Popup>() : nullptr;
}

void PopupController::PopupNotEnoughtSpawn(const std::string& textToShow) {
    if (auto* toast = Spawn<PopupNotEnough>(NotEnoughPrefab)) toast->OnSetActive(textToShow);
}

void PopupController::VipPopup(int64_t previousVip, int64_t indexOfVip, bool increase, int howManeVipsPassed) {
    if (auto* popup = Spawn<Game::VipPopup>(VipPopupPrefab)) {
        popup->SetPopup(previousVip, indexOfVip, increase, howManeVipsPassed);
    }
}

void PopupController::InterstitialPopup() {
    auto* popup = Spawn<Game::InterstitialPopup>(InPopupPrefab);
    if (!popup) return;
    popup->ParentObject = ParentObject;
    popup->Profile = Owner();
    // SetUp comes last because both fields above must be filled by then.
    popup->SetUp();
}

void PopupController::PopupAchievementCompletedSpawn() {
    if (auto* toast = Spawn<AchievementCompletedPopup>(AchievementCompletedPrefab)) {
        toast->OnSetActive([this] {
            // While the tutorial guides the player, the screen would hide the one control it asks for.
            if (const Tutorial* guide = Get<Tutorial>(); guide && guide->Guiding()) return;
            Get<AchievementsManager>()->OpenAchievementsButton();
        });
    }
}

void PopupController::ShowExitConfirmationWindow() {
    if (auto* popup = Spawn<ExitConfirmationPopup>(ExitConfirmationPopupPrefab)) popup->Open();
}

void PopupController::OpenPaytable() {
    if (!PayTableGameobject) return;
    PayTableGameobject->SetActive(true);
    PayTable& payTable = *PayTableGameobject->Get<PayTable>();
    payTable.SceneManager = Owner();
    payTable.Open();
}

void PopupController::OnStart() {
    // Points that changed since the last announcement differ from this value, so the first physics
    // step announces them.
    LastVipPoints = SaveSystem::Instance->LastVipIndex;
    if (std::exchange(SaveSystem::Instance->InterstitialPlayed, false)) InterstitialPopup();
}

void PopupController::AnnounceVipChange(int64_t from, int64_t to) {
    VipPopup(from, to, from < to, GameUtil::GetHowManyVipsIsBetween(from, to));
}

void PopupController::OnFixedUpdate() {
    if (std::exchange(TestVip, false)) AnnounceVipChange(0, 20000);

    // A wheel pays as it starts to spin; its points are news once they land.
    if (const auto* wheels = Get<LuckyWheelManager>(); wheels && wheels->HasPrizeInTheAir()) return;
    SaveSystem& save = *SaveSystem::Instance;
    // The points last seen are saved in 32 bits.
    const auto currentVipPoints = static_cast<int32_t>(std::clamp<int64_t>(save.VipPoints, INT32_MIN, INT32_MAX));
    // The clamp keeps large balances in order: 3,000,000,000 counts as 2,147,483,647 here, where a
    // bare cast would give -1,294,967,296.
    if (currentVipPoints != LastVipPoints) {
        AnnounceVipChange(LastVipPoints, currentVipPoints);
        // Overwritten only after the announcement, which needs the old value.
        save.CurrentVipIndex = save.LastVipIndex = LastVipPoints = currentVipPoints;
        save.Save();
    }

    // Behind the early return above, so this flag stays set and waits while a wheel's prize is
    // pending; TestVip does not wait.
    if (std::exchange(TestInterstitialPopup, false)) InterstitialPopup();
}

}  // namespace Game
