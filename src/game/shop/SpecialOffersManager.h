#pragma once

#include "game/Prelude.h"

namespace Game {

/// Whether a lobby card that the player cannot afford may offer the access pack.
enum class accessPackCanBeShown { Yes, StarterIsActive, PackCooldown };

/// The moments at which the table and the lobby ask for an offer. There are no offers to open yet.
class SpecialOffersManager : public Component {
public:
    /// With no offers yet, the player is only told that the chips are short.
    accessPackCanBeShown CanShowAccessPack() const { return accessPackCanBeShown::PackCooldown; }
    /// The pack of chips that opens the table at `indexOfTable`.
    void AccessPackOffer(int /*indexOfTable*/) {}
    void StarterPackButton() {}

    /// The player is short of chips.
    void GoldenPackSpawn(float /*delay*/) {}
    /// The player keeps betting over the table's maximum.
    void ToHigherTablePackButton() {}
    /// The player wants a rule that needs the rules pack.
    void GameRulePackButton() {}

    /// The rules-pack offer, which the rules screen closes at the table; empty while the scene has none.
    Ref<Object> GameRulePackPopUp;

    // ---- The VIP bundle and the leave-table offer: SpecialOffersVipBundle.cpp, SpecialOffersLeaveTable.cpp ----
public:
    /// Whether the lobby may offer a VIP bundle now.
    enum class vipBundleCanBeShown {
        Yes,
        GameplayScene,
        TutorialIsRunning,
        AlreadyShown,
        StarterIsActive,
        GoldenIsActive
    };

    /// Offers a VIP bundle of a size drawn at random, if the bundle may show.
    void ShowVipBundlePack();
    vipBundleCanBeShown CanShowVipBunlePack() const;
    void VipBundlePackSpawn();

    /// The human seats have won enough this visit for an offer, and none has been claimed.
    bool CanShowLeaveTableOffer() const;
    /// Offers to multiply the winnings; `callbackOnClose` runs only when the player skips the offer.
    void LeaveTableOfferPopupSpawn(std::function<void()> callbackOnClose);

    Template VipBundlePackPrefab, LeaveTableOfferPrefab;
    /// Where the VIP bundle and the leave-table offer open.
    Ref<Object> BonusOffersParent;
    /// Claimed during this visit to the table.
    bool LeaveTableAlreadyClaimed = false;

private:
    /// What the human seats have won at this table.
    int64_t GetPlayerProfit() const;
    Object& SpawnBonusOffer(const Template& prefab);
};

}  // namespace Game
