/*
 * Initialises the social network through the SDK and reports the app's activation to it. OnStart
 * runs Init only if the saved terms are already agreed, so a player who agrees later needs another
 * call to Init.
 */
#include "game/services/FacebookManager.h"

#include "game/state/Persistent.h"
#include "game/state/SaveSystem.h"
#include "sdk/SocialNetwork.h"
#include "sdk/ZelmManager.h"

namespace Game {

void FacebookManager::OnCreate() {
    BecomeInstance(Instance, *this);
}

void FacebookManager::OnStart() {
    if (SaveSystem::Instance && SaveSystem::Instance->TermsAgreed) Init();
}

void FacebookManager::Init() {
    if (IsInited) return;
    if (!Zelmor::Sdk::ZelmManager::I) return Log::Warning("There is no service layer to start the social network");
    Zelmor::Sdk::SocialNetwork& network = Zelmor::Sdk::ZelmManager::I->Social();
    if (network.IsInitialized()) {
        network.ActivateApp();
        IsInited = true;
        return;
    }
    // The component or the service layer may be gone when the answer comes, so both are checked
    // again.
    network.Initialise([self = Ref(this)] {
        if (!self || !Zelmor::Sdk::ZelmManager::I) return;
        Zelmor::Sdk::SocialNetwork& started = Zelmor::Sdk::ZelmManager::I->Social();
        if (!started.IsInitialized()) return;
        started.ActivateApp();
        self->IsInited = true;
    });
}

}  // namespace Game
