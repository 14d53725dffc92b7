/*
 * Binds the prompt's two buttons and carries out the answer. Both answers, and the back button,
 * leave through LaterBtn, which closes the prompt once and destroys its object after the closing
 * motion.
 */
#include "game/shell/RateUsPopup.h"

#include "engine/ui/Button.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace Game {

void RateUsPopup::RateUsShow() {
    // Cleared first, so that showing the prompt twice does not bind a button twice.
    LaterButton->OnClick.RemoveAll();
    LaterButton->OnClick.Add(this, &RateUsPopup::LaterBtn);
    RateUsButton->OnClick.RemoveAll();
    RateUsButton->OnClick.Add(this, &RateUsPopup::RateUsBtn);
    BackBtnScreenManager::OpenScreen({this, &RateUsPopup::LaterBtn});
    Get<PopupMotion>()->Open();
}

void RateUsPopup::RateUsBtn() {
    if (closing) return;
    SaveSystem::Instance->RateUs = true;
    // Saved before the store page opens, so the mark is kept even if the player never comes back
    // from there.
    SaveSystem::Instance->Save();
    Analytics::Rate("Rate");
    Services().device.OpenUrl(Services().settings.Get("StorePageLink"));
    LaterBtn();
}

void RateUsPopup::LaterBtn() {
    if (std::exchange(closing, true)) return;
    BackBtnScreenManager::CloseScreen({this, &RateUsPopup::LaterBtn});
    Analytics::Rate("Later");
    Get<PopupMotion>()->Close([this] {
        // The hour runs from the answer, not from the question.
        if (WorldTime::Instance) WorldTime::Instance->GetRateUsResetDate();
        SaveSystem::Instance->BlackJackCountRateUs = 0;
        SaveSystem::Instance->Save();
        Owner().Destroy();
    });
}

}  // namespace Game
