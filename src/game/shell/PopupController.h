#pragma once

#include "game/Prelude.h"

namespace Game {

/// Makes a scene's popups, and opens the VIP popup whenever the saved VIP points change.
/// A popup whose template the scene does not give is skipped.
class PopupController : public Component {
public:
    Ref<Object> ParentObject;
    Template NotEnoughPrefab, VipPopupPrefab, InPopupPrefab, AchievementCompletedPrefab, ExitConfirmationPopupPrefab;
    Ref<Object> PayTableGameobject;
    /// Set one to try its popup at the next physics step.
    bool TestVip = false, TestInterstitialPopup = false;

    /// Shows a toast. The text is translated already.
    void PopupNotEnoughtSpawn(const std::string& textToShow);
    void VipPopup(int64_t previousVip, int64_t indexOfVip, bool increase, int howManeVipsPassed);
    void InterstitialPopup();
    void PopupAchievementCompletedSpawn();
    void ShowExitConfirmationWindow();
    void OpenPaytable();

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    template <class Popup>
    Popup* Spawn(const Template& source) const;
    void AnnounceVipChange(int64_t from, int64_t to);

    int32_t LastVipPoints = 0;
};

}  // namespace Game
