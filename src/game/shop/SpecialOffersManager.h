#pragma once

#include "game/Prelude.h"
#include "game/shop/AccessPack.h"

namespace Game {

class CollectAnim;
class SpecialOfferPopup;

/// Whether a timed pack may start now, and if not, what stands in its way.
enum class packCanBeSpawned { Yes, TutorialIsRunning, StarterIsActive, GoldenIsActive, PackCooldown, LowerVipRequired };
/// Whether a lobby card that the player cannot afford may offer the access pack.
enum class accessPackCanBeShown { Yes, StarterIsActive, PackCooldown };

/// The life of the two timed packs (the once-only starter pack and the golden pack that returns after a cooldown),
/// their icons and countdowns, the wallet that pays free chips for an advertisement, and the one way in to every
/// other offer of the lobby and the table.
class SpecialOffersManager : public Component {
public:
    /// Where the offers made from templates open.
    Ref<Object> WhereToSpawn;
    /// The four pack popups, each with a SpecialOfferPopup.
    Ref<Object> StarterPackPopup, GoldenPackPopup, ToHigherTablePackPopup;
    /// The rules-pack offer, which the rules screen closes at the table.
    Ref<Object> GameRulePackPopUp;
    Template AccessPackOfferPrefab;

    /// The wallet, its advertisement badge (with a ShakeAnim) and its label (with a ScaleAnim).
    Ref<Object> PurseGO, AdIcon;
    Ref<Text> PurseText;
    /// The pack icons and their countdowns.
    Ref<Object> StarterPackGO, GoldenPackGO;
    Ref<Text> StarterTimeText, GoldenTimeText;

    /// Flies the chips of a purchase or a claim to the balance.
    Ref<CollectAnim> Flight;
    std::vector<Template> ListForAnimStarterPack, ListForAnimGoldenPack, ListOfChipsAnim;

    /// The wallet's free state has been set up; clearing it sets the wallet up again.
    bool AdBtnSet = false;

    /// The player is short of chips at the table: the golden pack, if it may start, or what stands in its way.
    void GoldenPackSpawn(float time);
    void StarterPackButton();
    void GoldenPackButton();
    /// The player keeps betting over the table's maximum; only below Gold VIP, and never in the first games.
    void ToHigherTablePackButton();
    /// The player wants a rule that needs the rules pack.
    void GameRulePackButton();

    accessPackCanBeShown CanShowAccessPack() const;
    /// The pack of chips that opens the table at `indexOfTable`.
    void AccessPackOffer(int indexOfTable, AccessPack::calledFrom CalledFrom = AccessPack::calledFrom::toTableBtn,
                         std::function<void()> callbackOnClose = {});

    /// Shows the wallet's state: free, locked for a while, or waiting for trusted time.
    void SetWallet();
    /// The wallet's press.
    void AdsButton();

    /// What follows a purchase in `seller`, once the product has been granted.
    void StarterPackAnim(SpecialOfferPopup& seller);
    void GoldPackAnim(SpecialOfferPopup& seller);

    void OnStart() override;
    void OnFixedUpdate() override;

    // ---- The VIP bundle and the leave-table offer: SpecialOffersVipBundle.cpp, SpecialOffersLeaveTable.cpp ----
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
    /// Claimed during this visit to the table.
    bool LeaveTableAlreadyClaimed = false;

private:
    void TimeChecker();
    void SetScene(bool openNow);
    packCanBeSpawned StarterPackCanBeSpawned() const;
    packCanBeSpawned GoldenPackCanBeSpawned() const;
    Routine SpawnSpecialInTime(bool starterPack, float time);
    void StarterPackMenuOpenCounter();
    void GoldenPackMenuOpen();
    /// Opens `popup` with this as its manager.
    void Open(const Ref<Object>& popup);
    void ClaimWalletReward();
    void AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject, const Object& fromWhereAnimate);
    /// Where chips land: the header's balance in the lobby, the player's own seat at the table.
    Object* ChipTarget() const;
    void ChipsLanded(bool last);
    /// Shows or hides a pack icon at the table, where it slides in from the edge.
    void SlideIcon(Object& icon, bool show);
    bool InLobby() const;

    Ref<Object> sceneManager;
    bool AdBtnSet2 = false;
    bool TutorialFirstAdClaimed = false;
    /// What the human seats have won at this table.
    int64_t GetPlayerProfit() const;
    Object& SpawnBonusOffer(const Template& prefab);
};

}  // namespace Game
