/*
 * Puts up an overlay when the connection is lost and fades it out when it returns. Changes arrive
 * through the service layer's event, and while offline each update asks the platform to refresh
 * its state. The flag conneceted keeps a repeated loss from adding a second overlay. The service
 * layer must exist when the component is enabled.
 */
#include "game/shell/ConnectionPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchTarget.h"
#include "platform/Connectivity.h"
#include "sdk/ZelmManager.h"

namespace Game {

void ConnectionPopup::OnEnable() {
    Zelmor::Sdk::ZelmManager& services = *Zelmor::Sdk::ZelmManager::I;
    services.InternetStatusChanged.Add(this, &ConnectionPopup::stateChange);
    // A scene that opens while the device is already offline hears of no change, so it asks.
    if (services.IsInitialized() && !services.InternetInfo().IsConneceted) ConnectionLost();
}

void ConnectionPopup::OnDisable() {
    if (Zelmor::Sdk::ZelmManager::I) Zelmor::Sdk::ZelmManager::I->InternetStatusChanged.Remove(this);
}

void ConnectionPopup::OnUpdate() {
    if (!conneceted) Services().connectivity.Refresh();
}

void ConnectionPopup::stateChange(bool isConnected) {
    isConnected ? Connected() : ConnectionLost();
}

void ConnectionPopup::ConnectionLost() {
    if (!conneceted) return;
    conneceted = false;
    Object& popup = ParentObject->Instantiate(ConnectionPrefab);
    popup.Stretched();
    popup.Scale = {1, 1};
    spawnedPopup = popup;
    popup.Child(0).Get<Image>()->Fade(1, 0.3f);
    popup.Child(1).Get<CanvasGroup>()->Fade(1, 0.3f).Delay(0.2f);
}

void ConnectionPopup::Connected() {
    conneceted = true;
    if (!spawnedPopup) return;
    // The member is emptied at once and the fade keeps its own reference, so a new loss during the
    // fade gets an overlay of its own.
    Ref<Object> popup = std::exchange(spawnedPopup, {});
    // The message fades first, then the background, and a second later the object is destroyed.
    // Each step checks the overlay again, because it may be gone by then.
    popup->Child(1).Get<CanvasGroup>()->Fade(0, 0.3f).Then(this, [this, popup] {
        if (!popup) return;
        Image& background = *popup->Child(0).Get<Image>();
        background.Fade(0, 0.3f).Then(this, [this, popup] {
            if (!popup) return;
            if (auto* catcher = popup->Child(0).Get<TouchTarget>()) catcher->SetEnabled(false);
            After(1, [popup] {
                if (popup) popup->Destroy();
            });
        });
    });
}

}  // namespace Game
