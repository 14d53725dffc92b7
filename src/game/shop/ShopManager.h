#pragma once

#include "game/Prelude.h"

namespace Game {

class AdWall;
class CollectAnim;
class OfferCard;
class PiggyBreakAnim;
class Profile;
class ProgressBar;
class ScreenMotion;
class WheelLights;

/// The shop screen, with its piggy bank and ad wall, and the piggy bank as the table shows it.
class ShopManager : public Component {
public:
    /// How a break of the piggy bank was paid for.
    static constexpr int FreeBreak = 0, FreeBreakReportedAsAd = 1, PaidBreak = 2;
    static constexpr int ClaimIcons = 10;

    // The screen (ShopManager.cpp)

    /// Active exactly while the shop is open.
    Ref<Object> ShopContainer;
    Ref<ScreenMotion> Screen;
    /// The profile header, which the shop brings above itself; it carries a SharedHeader.
    Ref<Object> Profile;
    Ref<Game::Profile> Header;
    Ref<ScrollView> ScrollRect;
    Ref<Object> ScrollrectChildOfferContainer;
    /// The step of the two scroll buttons, in normalised scroll position.
    float ScrollRectPosMove = 0.25f;
    /// The width that each card takes in the strip.
    float CardPitch = 0;
    /// In this order: the house rules, the hint card, chip packs 1 to 8.
    std::vector<Ref<OfferCard>> ListOfOfferCards;
    /// The out-of-chips popups now open.
    std::vector<Ref<Object>> ListOfSpecialOffer;
    Ref<CollectAnim> Flight;
    std::vector<Template> ListOfChipsPrefab, ListOfChipsAndVipPrefab, ListOfBulbsPrefab;

    // The no-ads row
    Ref<Image> DotLine;
    /// With a CanvasGroup; its first child holds the price.
    Ref<Object> NoAdsPrizeGO;
    Ref<Button> NoAdsBuyButton;
    /// While advertisements are on, and once they are off.
    std::vector<Sprite> ListOfSpritesForNoAdsBtn;

    // The free chips for an advertisement
    Ref<Object> AdsBtnGO;
    Ref<Text> AdsBtnText;
    Ref<WheelLights> AdsLights, AdsLights2;

    Ref<AdWall> AdwallScript;

    // The piggy bank (ShopManagerPiggy.cpp)

    Ref<Text> PiggyPercentCashbackText, PiggyCollectedText, PiggyCashback;
    /// Carries the Button and the PiggyBreakAnim; its first child holds the label.
    Ref<Object> PiggyBuyBtn;
    Ref<ProgressBar> PiggyProgressBarOnPiggy;
    /// Both are empty outside the table.
    Ref<ProgressBar> PiggyProgressBarGameplay;
    /// Carries the ShakeAnim that tells of a full piggy bank.
    Ref<Object> PiggyBuyBtnImageGame;

    void OpenShopButton();
    void BackShopBtn();
    bool IsOpen() const;
    void ScrollRectButtonLeft();
    void ScrollRectButtonRight();
    /// Brings the piggy panel, the no-ads row and every card up to date.
    void SetShop();
    void SetNoAdsBtn();
    void AdsButton();

    /// Flies `LoopCount` icons from `fromWhereAnimate` to the header's balance; the last refreshes the header.
    void AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject, const Object& fromWhereAnimate);
    /// Chips and VIP icons from the buy button of that card.
    void AnimFromIapManager(int offerIndex);

    /// Breaks the piggy bank and pays out what it holds.
    void BuyPiggy(int state);
    void SetPiggyProgressBarGame();
    void PiggyBuyBtnImgAnim();

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowProfile(bool show);
    void SetFreeChipsButton();
    static void RewardFreeChips(Ref<ShopManager> shop);
    /// After a reward: the header and, at the table, the seats and the hint count.
    void RefreshAfterReward();

    void SetPiggy();
    void PiggyButton();
    void PiggyIsEmpty();
    void StopHammer();
    static int64_t PiggyPayout();

    bool AdBtnSet = false, AdBtnSet2 = false;
    /// What the cards and the panel were last laid out for; a change while open lays them out again.
    int shownVipLevel = -1;
    int32_t shownPiggyAmount = -1;
    /// The payout that the panel shows.
    int64_t piggyMoneyBack = 0;
};

}  // namespace Game
