/*
 * Decides whether a VIP bundle may be offered and spawns one of random size. The saved flag
 * PopupAtStartShowed, which VipBundlePack::Open sets, holds back a second one, and a running timed
 * pack takes precedence.
 */
#include "game/shop/SpecialOffersManager.h"
#include "game/shop/VipBundlePack.h"
#include "game/state/SaveSystem.h"

namespace Game {

void SpecialOffersManager::ShowVipBundlePack() {
    if (CanShowVipBunlePack() == vipBundleCanBeShown::Yes) VipBundlePackSpawn();
}

SpecialOffersManager::vipBundleCanBeShown SpecialOffersManager::CanShowVipBunlePack() const {
    const SaveSystem& save = *SaveSystem::Instance;
    if (App::Current().Scenes.ActiveName() == "Gameplay") return vipBundleCanBeShown::GameplayScene;
    if (save.FirstGame) return vipBundleCanBeShown::TutorialIsRunning;
    if (save.PopupAtStartShowed) return vipBundleCanBeShown::AlreadyShown;
    if (save.StarterPackSpawned && !save.StarterPackExpired) return vipBundleCanBeShown::StarterIsActive;
    if (save.GoldenPackSpawned && !save.GoldenPackExpired) return vipBundleCanBeShown::GoldenIsActive;
    return vipBundleCanBeShown::Yes;
}

void SpecialOffersManager::VipBundlePackSpawn() {
    if (!VipBundlePackPrefab || !WhereToSpawn) return;
    // The draw stands for small, medium or large by its number, so a fourth size would need a
    // higher bound here.
    const auto size = static_cast<VipBundlePack::type>(Chance().Below(3));
    SpawnBonusOffer(VipBundlePackPrefab).Get<VipBundlePack>()->Open(size);
}

}  // namespace Game
