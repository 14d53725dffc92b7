#pragma once

#include "game/Prelude.h"

namespace Game {

class CollectAnim;
class PopupMotion;
class Profile;
class ScreenMotion;
class VipCard;

/// The VIP screen with its six level cards, and the watch over the VIP period.
class VipManager : public Component {
public:
    /// The notice slides in from this far left, and back there.
    static constexpr float NoticeHidden = -500;
    static constexpr float BarWidth = 800, SegmentWidth = 160;
    static constexpr int FlightIcons = 10;

    /// Active while the screen is open or closing.
    Ref<Object> VIPContainer;
    Ref<ScreenMotion> Screen;
    /// The profile header, which the screen brings above itself; it carries a SharedHeader.
    Ref<Object> Profile;
    Ref<Game::Profile> Header;
    Ref<PopupMotion> InfoPopup;
    /// Catches a touch beside a card whose more-info tab is open.
    Ref<Image> BlackLayoutMOreInfoVip;
    Ref<Text> ActualVipText, ToNextVipText;
    Ref<Image> Fill;
    /// Bronze to RedDiamond: the index is the level.
    std::vector<Ref<VipCard>> ListOfVipCards;
    std::vector<Template> ListOfVipPrefab;
    Ref<CollectAnim> Flight;
    /// The notice at the table that the period ends soon.
    Ref<Object> VipEndPopup;
    Ref<Text> VipEndText, VipEndSaveRankText;
    Ref<Image> VipEndImg;
    /// By level.
    std::vector<Sprite> ListOfVipBadget;
    std::vector<Font> ListOfFonts;
    /// At the table, the badge on the button that opens the screen.
    Ref<Image> VipButtonBadge;
    /// Where the countdown goes: the current level's card sets it.
    Ref<Text> VipDaysLeftText;

    void OpenVIPButton();
    void BackVIPBtn();
    /// Lays out every card and the bar for the saved points; `OnOpenVip` places the buy buttons without motion.
    void SetVipScreen(bool OnOpenVip);
    /// Ten VIP icons fly from the buy button of that card to the header.
    void AnimFromIapManager(int offerIndex);
    /// The countdown, the end of the period and the notice; each physics step.
    void SetDaysLeftText();
    void InfoBtn();
    void InfoCloseBtn();
    bool IsOpen() const { return vipOpened; }

    /// "E 12d 05h", "E 3d 07h" or "E 07:05:09".
    static std::string CountdownText(std::chrono::seconds remaining);
    /// The bar's fill for these points: a segment of 160 for each level below RedDiamond, full at RedDiamond.
    static float FillWidth(int64_t points);

    void OnFixedUpdate() override;

private:
    void SetProgressBar();
    void ShowProfile(bool show);
    void HideNotice();
    void AnimateClaim(int LoopCount, const std::vector<Template>& templates, const Object& fromWhereAnimate);

    bool vipEndShowed = false;
    bool AlreadyCalled = false;
    bool vipOpened = false;
};

}  // namespace Game
