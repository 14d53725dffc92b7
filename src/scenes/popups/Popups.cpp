/*
 * Gives a manager its PopupController, popup templates, achievements and back key handler. It uses
 * Add rather than GetOrAdd for the controller, so call it once per manager.
 */
#include "scenes/popups/Popups.h"

#include "game/shell/BackBtnHandler.h"
#include "game/shell/PopupController.h"
#include "game/shell/RateUsManager.h"
#include "scenes/progression/Achievements.h"
#include "scenes/progression/Vip.h"

namespace Scenes {

void AddPopups(Object& manager, Object& parent) {
    PopupController& popups = manager.Add<PopupController>();
    popups.ParentObject = parent;
    popups.NotEnoughPrefab = ToastTemplate;
    popups.ExitConfirmationPopupPrefab = ExitConfirmationTemplate;
    popups.InPopupPrefab = InterstitialPopupTemplate;
    popups.VipPopupPrefab = VipPopupTemplate;
    // Not every manager has a RateUsManager; one added after this call would miss its template.
    if (RateUsManager* rate = manager.Get<RateUsManager>()) {
        rate->RateUsPrefab = RateUsTemplate;
        rate->WhereToSpawn = parent;
    }
    AddAchievements(manager, parent);
    manager.Add<BackBtnHandler>();
}

}  // namespace Scenes
