#pragma once

#include "engine/text/Font.h"
#include "game/Prelude.h"

namespace Game {

class VipManager;

/// One level's card on the VIP screen: its benefits, the points that reach it, the period's countdown while it is
/// the player's level, and for a level above the player's the upgrade that leads to it.
class VipCard : public Component {
public:
    enum class Vip { Bronze, Silver, Gold, Platinum, Diamond, RedDiamond };

    /// The tab slides the card this far, and back.
    static constexpr float TabSeconds = 0.2f, TabFadeSeconds = 0.15f;

    Vip TypeOfVip = Vip::Bronze;
    Ref<VipManager> vipManager;
    Ref<Text> NameOfVipCard;
    Ref<Text> ContentText;
    /// The two further benefits, shown while the more-info tab is open; it carries a CanvasGroup.
    Ref<Text> ContentText_2;
    Ref<Text> RequiredVip;
    /// With a CanvasGroup; its first child shows the price.
    Ref<Button> VipBuyButton;
    Ref<Image> VipBadgeFrame;
    Ref<Text> EndTimeText;
    Ref<Image> VipCardBackground;
    Font VipNameNormal, VipNameActive;
    /// The card's anchored x with the tab closed, and open.
    std::array<float, 2> ListOfPosMoreInfoTab{};
    Ref<Image> BlackOverlay2;
    Ref<Image> MoreInfoImg, MoreInfoImg2;
    /// The closed tab on another level's card and on the current one; then the open tab likewise.
    std::array<Sprite, 4> ListOfMoreInfoSprites;

    static constexpr Color CurrentBackground{0.6862745f, 1, 0, 0.8039216f};
    static constexpr Color OtherBackground{1, 1, 1, 0.5882353f};
    static constexpr Color CurrentText = Color::Hex(0xdfffac), OtherText = Color::Hex(0xacf7ff);

    /// Lays the card out for the saved points; `OnVipOpen` puts the buy button in place at once.
    void SetUpVipCard(bool OnVipOpen);
    void OpenMoreInfoBtnListener();
    /// Shut without motion, as the screen closes.
    void CloseMoreInfoAtOnce();
    bool MoreInfoOpened() const { return moreInfoOpened; }

    /// The upgrade sold on the card of `indexOfVip` to a player of `actualVip`; "blackjack.chips1" for no upgrade.
    static std::string GetIapID(int actualVip, int indexOfVip);
    static std::string GetBonusIconString(bool green, int indexOfBonus, bool left);
    static std::string BenefitsText(int level, bool current);
    static std::string MoreBenefitsText(int level, bool current);
    static std::string RequiredText(int level, bool current);

private:
    int Level() const { return static_cast<int>(TypeOfVip); }
    bool OnLeft() const { return Level() <= static_cast<int>(Vip::Gold); }
    void SetBuyBtn(int actualVip, int indexOfVip, float AnimDurationFade, float AnimDurationMove);
    void Buy(const std::string& key);
    void OpenMoreInfo();
    void CloseMoreInfo();

    float posXActiveL = 655, posXInactiveL = 0, posXActiveR = -655, posXInactiveR = 0;
    bool AnyTabWanted() const;

    bool moreInfoOpened = false;
    /// What was last asked of the button and the tab, while their motion is still under way.
    bool buyShown = false, tabWanted = false;
};

}  // namespace Game
