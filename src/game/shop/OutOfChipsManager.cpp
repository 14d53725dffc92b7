/*
 * Draws one of three offer variants by a weighted roll, then creates that popup under the parent
 * object of the active scene, fills it and opens it. When the prefab or that parent is empty,
 * nothing is created and no flag is raised.
 */
#include "game/shop/OutOfChipsManager.h"

#include "game/shop/ShopManager.h"
#include "game/state/SaveSystem.h"

namespace Game {

OutOfChipPopup::TypeOfOutOfChip OutOfChipsManager::TypeForRoll(int roll, bool payer) {
    using enum OutOfChipPopup::TypeOfOutOfChip;
    // Rolls 67 to 99 give third, 33 in all; 0 to 16 are the smaller share, 17 rolls, and 17 to 66
    // the larger, 50.
    if (roll >= 67) return third;
    if (roll <= 16) return payer ? first : second;
    return payer ? second : first;
}

OutOfChipPopup::TypeOfOutOfChip OutOfChipsManager::GetTypeOfPopup() const {
    return TypeForRoll(static_cast<int>(Chance().Below(100)), SaveSystem::Instance->Payer >= 1);
}

void OutOfChipsManager::SpawnOutOfChip() {
    const OutOfChipPopup::TypeOfOutOfChip type = GetTypeOfPopup();
    const bool atTable = App::Current().Scenes.ActiveName() == "Gameplay";
    const Ref<Object> parent = atTable ? ParentObjectGameplay : ParentObjectMenu;
    if (!OutOfChipPrefab || !parent) return;
    if (atTable) SaveSystem::Instance->OutOfChipsPopupIgnored = true;

    Object& object = parent->Instantiate(OutOfChipPrefab);
    object.Stretched();
    object.Scale = {1, 1};
    OutOfChipPopup& popup = *object.Get<OutOfChipPopup>();
    // Both are set before the call below, which fills the popup from them.
    popup.Type = type;
    popup.sceneManager = Owner();
    popup.SetOutOfChipsPopup();
    if (ShopManager* shop = Get<ShopManager>()) shop->ListOfSpecialOffer.emplace_back(object);
}

void OutOfChipsManager::OnFixedUpdate() {
    if (std::exchange(testOpen, false)) SpawnOutOfChip();
}

}  // namespace Game
