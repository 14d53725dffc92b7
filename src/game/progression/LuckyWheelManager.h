#pragma once

#include "game/Prelude.h"
#include "game/progression/LuckyWheel.h"

namespace Game {

class Profile;
class CollectAnim;

/// The only way into the three lucky wheels: the screen that shows them, and the spin of the centred one.
class LuckyWheelManager : public Component {
public:
    /// Active exactly while the wheel screen is open.
    Ref<Object> LuckyWheelContainer;
    Ref<Image> LuckyWheelBackground, LuckyWheelBackgroundOverlay;
    Ref<Object> TopBarNameOfScreen, TopBarBackArrow;
    /// The profile header, which the screen brings above itself; it carries a SharedHeader.
    Ref<Object> Profile;
    Ref<Game::Profile> Header;
    /// Flies the bought gold spins to the header.
    Ref<CollectAnim> Flight;
    Ref<Object> WheelsContainer, Chips, ChipsRight;
    Ref<LuckyWheel> BronzeWheel, SilverWheel, GoldWheel;
    /// Position 0 shows the bronze wheel, 0.5 the silver and 1 the gold. Its scrolling is off for the whole of a spin.
    Ref<ScrollView> ScrollRectWheels;
    Ref<Button> SpinBtn;
    /// A price tag whose child 0 is its text, and a video badge.
    Ref<Image> IapImageForSpinBtn, VideoAdImageForSpinBtn;
    Ref<Button> BackBtn;
    Ref<Button> IapBundleBtn;
    Ref<Text> BundlePrizeText, BundleText;
    Ref<Object> WholeScreenForDistance;
    Ref<LuckyWheel> NowPlayingWheel;
    /// The label of the button that opens the screen; a scene may have none.
    Ref<Text> LuckyHoursLeftText;
    Ref<Text> SpinBtnText;
    /// 0 bronze, 1 silver, 2 gold.
    int currentWheel = 0;
    bool alreadyCalled = true;

    /// Spins the centred wheel; a spin that runs already keeps it.
    void Spin();
    /// Opens the screen at the first wheel that is free, or at the gold wheel.
    void OpenFromButton();
    /// Opens the screen at the bronze wheel, and runs `callback` once the screen is in.
    void OpenLuckyWheelBtn(std::function<void()> callback);
    /// Brings the silver (1) or gold (2) wheel to the centre, and then presses the spin button if asked.
    void ScrollTo(int i, bool buyAfterScroll);
    void BackLuckyWheelBtn();
    void OnScrollRectChange();
    void ButtonsScrollrect(int wheel);
    void SetHoursLeftText();
    void SetBundleText();
    void SetPriceAndIapButton(bool setPriceAndIap, bool Ads);

    bool IsSpinning() const;
    /// A spin has paid a prize that has yet to land.
    bool HasPrizeInTheAir() const { return unsettled.has_value(); }
    bool IsOpen() const { return open; }

    // The weighted pick of a prize.
    static std::vector<float> EditProbabilityList(std::span<const float> chances);
    static int ReturnIndexOfWinningField(float randomNumber, const std::vector<float>& runningSums);
    bool IsPrizeVipOrChips(int segment) const;
    static float GetAngleOfRotation(int segment) { return 45.0f * static_cast<float>(segment); }

    // Steps of a spin that the wheel takes.
    /// The header shows the prize, which the spin paid already. The strip scrolls again.
    void PrizeLanded();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetGoldTag();
    /// A spin whose prize is paid but not yet shown.
    struct Unsettled {
        LuckyWheel::Kind kind;
        int segment;
        bool vip;
    };

    void SpinWheel(LuckyWheel& wheel);
    void WheelSpiningAnimation(float Angle, int indexOfPrize, bool prizeIsVIP);
    void RestartTimer(LuckyWheel::Kind kind);
    void Settle();
    void OnStartSetWheelScreen();
    void ShowHideIapImage(bool show);
    void ShowHideVideoAdImage(bool show);
    void ShowProfile(bool show);
    void ShowBand(LuckyWheel& centred, bool price, bool video);
    /// Ignores a press while the strip rests between two wheels.
    bool BetweenWheels() const;
    void SetSpinListener(std::function<void()> listener);
    std::vector<LuckyWheel*> Wheels() const;

    void BronzeSpin();
    void SilverAdSpin();
    void SilverLocked();
    void BuyOneSpin();
    void GoldFreeSpin();
    void BuyBundle();

    static void ShowText(Text& label, std::string& shown, const std::string& value, bool term);

    std::optional<Unsettled> unsettled;
    std::string hoursShown, spinShown;
    bool open = false;
    /// The free spins that the gold wheel's tag shows.
    int32_t tagSpins = 0;
    bool wasTrusted = false;
    RoutineHandle pendingScroll;
    Tween pendingScrollTween;
};

}  // namespace Game
