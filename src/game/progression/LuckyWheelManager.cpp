/*
 * Runs the screen with the three prize wheels, from opening it to picking, paying and showing a
 * prize. The strip's position decides which wheel is centred, and OnScrollRectChange turns that
 * into lights, tags and the one listener on the spin button. A press leads to SpinWheel, which
 * picks the segment and pays it before the disc moves; the animation only ends at a result already
 * decided. Until PrizeLanded is called, the strip cannot scroll, and that locked strip is itself
 * the sign that a spin is running. Bronze and silver depend on trusted time and their saved reset
 * moments, gold on a count of free spins.
 */
#include "game/progression/LuckyWheelManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchTarget.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/Tutorial.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SharedHeader.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

namespace Ticks = Zelmor::Sdk::Ticks;
using Zelmor::Sdk::ZelmManager;

// Durations here are in seconds: Fade for the large moves and fades, Slide for the small ones.
constexpr float Fade = 0.4f, Slide = 0.2f;
// The popup's wait starts when the disc has stopped, so it comes 7.7 seconds after the spin
// begins.
constexpr float SpinSeconds = 7, PopupAfter = 0.7f;
constexpr float ScrollDelay = 1;
// Wheels and spin button are placed at WheelsEnterY before they rise into view, and sink to
// WheelsHiddenY when the screen closes.
constexpr float WheelsHiddenY = -1200, WheelsEnterY = -1000, SpinShownY = 100;
constexpr float ChipsAway = 500;
constexpr float StripHeight = 760;
constexpr Vec2 BundleAt{-393, 256};
// Tag, badge and bundle button slide between their shown and hidden x while they fade.
constexpr float BundleHiddenX = -220, TagShownX = 275, TagHiddenX = 350, BadgeShownX = 230, BadgeHiddenX = 350;
constexpr const char* WheelProduct = "blackjack.wheel";
constexpr const char* BundleProduct = "blackjack.wheelbundle";

/// From now until the saved moment; zero or less once it has passed.
int64_t TicksLeft(UtcTicks moment) {
    return moment - WorldTime::NowTicks();
}

// Keeps the fraction, so a wheel stays locked until its last tick; whole hours would read 0 and
// free it up to an hour early.
double HoursLeft(UtcTicks moment) {
    return static_cast<double>(TicksLeft(moment)) / static_cast<double>(Ticks::PerHour);
}

// Whole seconds, rounded down and never negative: 3,725 seconds give 01:02:05. The hours are taken
// modulo 24, so the text suits waits of less than a day. During the last second it reads 00:00:00
// while HoursLeft is still above zero.
std::string Countdown(UtcTicks moment) {
    const int64_t seconds = std::max<int64_t>(0, TicksLeft(moment) / Ticks::PerSecond);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3'600 % 24, seconds / 60 % 60, seconds % 60);
}

// Empty when there is no manager or no item under the key, so a label then shows no price.
std::string PriceOf(const char* key) {
    if (!ZelmManager::I) return "";
    Zelmor::Sdk::IAPItem* item = ZelmManager::I->GetIAPItemByKey(key);
    return item ? item->ActiveItem().Price() : "";
}

// False when there is no manager, no such item, or AddProduct reports failure; callers then skip
// the sound and the flight.
bool Grant(const char* key) {
    Zelmor::Sdk::IAPItem* item = ZelmManager::I ? ZelmManager::I->GetIAPItemByKey(key) : nullptr;
    return item && item->AddProduct();
}

/// Where the left panel rests: at the edge of the safe area.
float ChipsShownX() {
    // Zero when the safe area spans the whole screen, otherwise negative: a safe width of 2200 on
    // a 2400 screen at 2 pixels per unit gives -100. The hidden place is ChipsAway further left.
    const Screen& screen = App::Current().Screen;
    return (screen.SafeArea().Size().x - screen.Size.x) / screen.PixelsPerUnit();
}

// Dereferences the instance without a test, so the save system must exist before any method that
// calls this.
SaveSystem& Save() {
    return *SaveSystem::Instance;
}

}  // namespace

// Lifecycle

void LuckyWheelManager::OnCreate() {
    if (ScrollRectWheels) ScrollRectWheels->OnValueChanged.Add(this, &LuckyWheelManager::OnScrollRectChange);
    if (BackBtn) BackBtn->OnClick.Add(this, &LuckyWheelManager::BackLuckyWheelBtn);
    // Matches the initial value of open, which OpenLuckyWheelBtn and BackLuckyWheelBtn change
    // together with the container.
    if (LuckyWheelContainer) LuckyWheelContainer->SetActive(false);
}

void LuckyWheelManager::OnStart() {
    SetBundleText();
    // The starting value for OnFixedUpdate, which acts on the change from untrusted to trusted and
    // not on the state itself.
    wasTrusted = WorldTime::Trusted();
}

void LuckyWheelManager::OnEnable() {
    // The bundle text is set as finished words, so it has to be built again for a new language.
    // OnDisable removes the subscription.
    App::Current().Localisation.LanguageChanged.Add(this, &LuckyWheelManager::SetBundleText);
}

void LuckyWheelManager::OnDisable() {
    App::Current().Localisation.LanguageChanged.Remove(this);
}

void LuckyWheelManager::OnFixedUpdate() {
    SetHoursLeftText();
    // Without trusted time the free wheels have no listener; they get it back as soon as it returns.
    const bool trusted = WorldTime::Trusted();
    if (trusted && !wasTrusted && open) OnScrollRectChange();
    wasTrusted = trusted;
    // The gold wheel's tag counts the free spins as the save has them, a spin taken or a bundle bought.
    if (open && currentWheel == 2 && tagSpins != Save().GoldWheelFreeSpin) SetGoldTag();
}

void LuckyWheelManager::OnApplicationPause(bool paused) {
    // A pause during a spin shows the paid prize at once. When the wheel lands later, Settle finds
    // nothing left to show and PrizeLanded only unlocks the strip.
    if (paused) Settle();
}

void LuckyWheelManager::OnDestroy() {
    Settle();
}

// The order bronze, silver, gold matters: the layout and the opening scales are handed out by
// position in this list. Wheels that are not set are left out.
std::vector<LuckyWheel*> LuckyWheelManager::Wheels() const {
    std::vector<LuckyWheel*> wheels;
    for (const Ref<LuckyWheel>& wheel : {BronzeWheel, SilverWheel, GoldWheel}) {
        if (wheel) wheels.push_back(wheel.Get());
    }
    return wheels;
}

// There is no separate flag: WheelSpiningAnimation turns scrolling off and PrizeLanded turns it on
// again. Code that changes Scrollable for another reason would also start or end a spin in the
// eyes of the other methods.
bool LuckyWheelManager::IsSpinning() const {
    return ScrollRectWheels && !ScrollRectWheels->Scrollable;
}

// The weighted pick

std::vector<float> LuckyWheelManager::EditProbabilityList(std::span<const float> chances) {
    // Turns chances into running sums, so that each segment owns the stretch between the sum
    // before it and its own: chances of 50, 30 and 20 become 50, 80 and 100.
    std::vector<float> sums;
    float sum = 0;
    for (const float chance : chances) sums.push_back(sum += chance);
    return sums;
}

// A number equal to a sum belongs to the segment that ends there: with sums 50, 80 and 100, the
// number 80 gives segment 1 and 80.5 gives segment 2. A later segment with chance 0 has an empty
// stretch and cannot win. An empty list, or a number above the last sum, falls back to segment 0.
int LuckyWheelManager::ReturnIndexOfWinningField(float randomNumber, const std::vector<float>& runningSums) {
    if (runningSums.empty() || randomNumber < runningSums[0]) return 0;
    for (size_t i = 1; i < runningSums.size(); ++i) {
        if (runningSums[i - 1] < randomNumber && randomNumber <= runningSums[i]) return static_cast<int>(i);
    }
    return 0;
}

bool LuckyWheelManager::IsPrizeVipOrChips(int segment) const {
    // False means chips, but also that no wheel is set.
    return NowPlayingWheel && NowPlayingWheel->PaysVip(segment);
}

// Spinning

void LuckyWheelManager::Spin() {
    if (NowPlayingWheel) SpinWheel(*NowPlayingWheel);
}

void LuckyWheelManager::SpinWheel(LuckyWheel& wheel) {
    // Guards callers that skip the button's own checks, such as an ad reward that arrives while
    // another wheel turns.
    if (IsSpinning() || !ScrollRectWheels) return;
    const bool teaching = !Save().TutorialLucky;
    if (teaching) {
        if (Tutorial* tutorial = Get<Tutorial>()) tutorial->LuckySpinning();
    }
    // The wheel's first free spin is taught once it is paid: a game that ends while the wheel turns must not bring
    // the step back to a wheel that is locked for hours.
    if (teaching && wheel.Type() == LuckyWheel::Kind::Bronze) Save().TutorialLucky = true;
    // Has to be set before the animation, which turns NowPlayingWheel. An ad reward can spin the
    // silver wheel while the strip still shows another.
    NowPlayingWheel = wheel;
    AchievementCounts step;
    switch (wheel.Type()) {
        case LuckyWheel::Kind::Bronze: step.bronzeLucky = 1; break;
        case LuckyWheel::Kind::Silver: step.silverLucky = 1; break;
        case LuckyWheel::Kind::Gold:
            if (Save().GoldWheelFreeSpin > 0) {
                --Save().GoldWheelFreeSpin;
                Save().Save();
            }
            step.goldLucky = 1;
            break;
    }
    if (AchievementsManager* achievements = Get<AchievementsManager>()) achievements->AddToAchievements(step);

    const std::vector<float> sums = EditProbabilityList(wheel.Chances());
    // The draw runs up to 100, so a wheel's chances are percentages; if they add up to less, the
    // remainder goes to segment 0.
    const float r = Chance().Between(0, 100);
    const int segment = ReturnIndexOfWinningField(r, sums);
    const bool vip = wheel.PaysVip(segment);
    // From here HasPrizeInTheAir is true, which keeps the restarted countdown off the spin button
    // until the prize is shown.
    unsettled = Unsettled{.kind = wheel.Type(), .segment = segment, .vip = vip};
    // What the spin costs and what it wins go into the same save, with the step it teaches, so that no end of the
    // game keeps one alone.
    RestartTimer(wheel.Type());
    LuckyWheel::PayOut(wheel.Type(), segment, vip);
    WheelSpiningAnimation(GetAngleOfRotation(segment), segment, vip);
}

void LuckyWheelManager::WheelSpiningAnimation(float Angle, int indexOfPrize, bool prizeIsVIP) {
    LuckyWheel& wheel = *NowPlayingWheel;
    SoundManager::Instance->WheelRoll();
    ScrollRectWheels->Scrollable = false;
    ScrollRectWheels->StopMovement();
    wheel.spin = true;
    const auto turns = static_cast<float>(5 + Chance().Below(2));
    // Each spin turns the disc whole turns forward from where it rests, whatever the last spin's target was.
    Object& disc = *wheel.Wheel;
    // fmod keeps the sign, hence the correction below: a disc resting at -1665 becomes -225 and
    // then 135, the same picture. Starting from 0 to 360 keeps the turn long, because the target
    // is always far below zero.
    disc.Rotation = std::fmod(disc.Rotation, 360.0f);
    if (disc.Rotation < 0) disc.Rotation += 360;
    Ref<LuckyWheel> spun(wheel);
    // Segment 3 with 5 turns aims at 135 - 1800 = -1665, which looks the same as 135. The wheel is
    // held by a Ref and tested when the turn ends, as it may be gone by then.
    wheel.Wheel->RotateTo(Angle - 360 * turns, SpinSeconds).Then(this, [this, spun, indexOfPrize, prizeIsVIP] {
        if (!spun) return;
        spun->win = true;
        Start(spun->WinPopupAfetrTimeCoroutine(PopupAfter, indexOfPrize, prizeIsVIP));
    });
    // Leaves the button without a listener during the spin. PrizeLanded brings one back through
    // OnScrollRectChange.
    SetSpinListener({});
}

void LuckyWheelManager::RestartTimer(LuckyWheel::Kind kind) {
    // Gold has no timer, since its spins are counted, so nothing happens for it here.
    if (!WorldTime::Instance) return;
    if (kind == LuckyWheel::Kind::Bronze) WorldTime::Instance->GetLuckyWheelResetDate();
    if (kind == LuckyWheel::Kind::Silver) WorldTime::Instance->GetLuckySilverResetDate();
}

void LuckyWheelManager::Settle() {
    if (!unsettled) return;
    // Emptying unsettled in the same step makes the prize show once, whichever of landing, pause
    // or destruction comes first. The amount was added by PayOut, so this touches the display
    // only.
    LuckyWheel::ShowPayOut(std::exchange(unsettled, std::nullopt)->vip, &Owner());
}

void LuckyWheelManager::PrizeLanded() {
    Settle();
    // Must come before OnScrollRectChange, which stops short of choosing a band and a listener
    // while IsSpinning is true.
    if (ScrollRectWheels) ScrollRectWheels->Scrollable = true;
    OnScrollRectChange();
}

// The spin button

void LuckyWheelManager::SetSpinListener(std::function<void()> listener) {
    // Clears the old listener before adding the new one, so one press can never start two actions.
    // An empty function leaves the button without any.
    if (!SpinBtn) return;
    SpinBtn->OnClick.RemoveAll();
    if (listener) SpinBtn->OnClick.Add(this, std::move(listener));
}

void LuckyWheelManager::SetGoldTag() {
    const int32_t spins = Save().GoldWheelFreeSpin;
    // Recorded even if the tag is missing; otherwise OnFixedUpdate would see a difference and call
    // this at every step.
    tagSpins = spins;
    Text* tag = IapImageForSpinBtn ? IapImageForSpinBtn->Owner().Child(0).Get<Text>() : nullptr;
    if (!tag) return;
    tag->SetLiteral(spins <= 0
                        ? Format("{0}", PriceOf(WheelProduct))
                        : Format("{0}x {1}", GameUtil::ThousandAndMilionToKM(spins), Translate("LuckyWheel.Free")));
}

// The two flags choose the wheel: setPriceAndIap means gold, Ads alone means silver, neither means
// bronze. The listener is fixed at this moment from the timers and the spin count, so this has to
// run again when they change.
void LuckyWheelManager::SetPriceAndIapButton(bool setPriceAndIap, bool Ads) {
    const SaveSystem& save = Save();
    if (setPriceAndIap) {
        currentWheel = 2;
        if (save.GoldWheelFreeSpin <= 0) {
            SetSpinListener([this] { BuyOneSpin(); });
        } else {
            SetSpinListener([this] { GoldFreeSpin(); });
        }
        SetGoldTag();
        if (BundlePrizeText) BundlePrizeText->SetLiteral(PriceOf(BundleProduct));
        if (IapBundleBtn) {
            IapBundleBtn->OnClick.RemoveAll();
            IapBundleBtn->OnClick.Add(this, [this] { BuyBundle(); });
        }
        return;
    }
    currentWheel = Ads ? 1 : 0;
    SetSpinListener({});
    // Gold has returned by now and works without trusted time. currentWheel is set before this
    // exit so that the labels still follow the right wheel.
    if (!WorldTime::Trusted()) return;
    if (!Ads) {
        if (!IsSpinning() && HoursLeft(save.resetLuckyWheelTicks) <= 0) SetSpinListener([this] { BronzeSpin(); });
        return;
    }
    if (HoursLeft(save.resetLuckySilverTicks) <= 0) {
        // A locked silver wheel still answers a press, with a message; a locked bronze wheel has
        // no listener at all.
        SetSpinListener([this] { SilverAdSpin(); });
    } else {
        SetSpinListener([this] { SilverLocked(); });
    }
}

bool LuckyWheelManager::BetweenWheels() const {
    const float p = ScrollRectWheels ? ScrollRectWheels->Position() : 0;
    // The wheels rest at 0, 0.5 and 1, and a distance of up to 0.1 counts as resting: 0.45 passes
    // as silver, while 0.25 blocks the press.
    return (p > 0.1f && p < 0.4f) || (p > 0.6f && p < 0.9f);
}

void LuckyWheelManager::BronzeSpin() {
    if (BetweenWheels()) return;
    Spin();
}

void LuckyWheelManager::SilverAdSpin() {
    // Tested before the ad is asked for, so that a press which could not lead to a spin shows no
    // ad.
    if (IsSpinning() || BetweenWheels() || !ZelmManager::I) return;
    // The reward spins the silver wheel, whichever wheel the strip shows by then.
    ZelmManager::I->AdsManager().ShowRewardedAd("LuckyWheel", [self = Ref(*this)] {
        // The reward can arrive after this component is gone, so the callback holds a Ref and
        // tests it first.
        if (!self || !self->SilverWheel) return;
        if (self->NowPlayingWheel != self->SilverWheel) self->ScrollRectWheels->ScrollTo(0.5f, 0.35f);
        self->SpinWheel(*self->SilverWheel);
        if (AchievementsManager* achievements = self->Get<AchievementsManager>()) {
            achievements->AddToAchievements({.adsWatched = 1});
        }
    });
}

void LuckyWheelManager::SilverLocked() {
    if (PopupController* popups = Get<PopupController>()) popups->PopupNotEnoughtSpawn(Translate("Ad.NotReady"));
}

void LuckyWheelManager::BuyOneSpin() {
    if (IsSpinning() || !Grant(WheelProduct)) return;
    SoundManager::Instance->ShopBuy();
}

void LuckyWheelManager::GoldFreeSpin() {
    if (IsSpinning() || BetweenWheels()) return;
    Spin();
}

void LuckyWheelManager::BuyBundle() {
    if (!Grant(BundleProduct)) return;
    // The flight is decoration: the bundle is already granted, and a missing reference only skips
    // the animation.
    if (Flight && IapBundleBtn && Header && Header->ChipText) {
        Flight->AnimateCollect(CollectAnim::animPrefabs::GoldLucky, IapBundleBtn->Owner(), Header->ChipText->Owner(),
                               this, {});
    }
    SoundManager::Instance->ShopBuy();
    // Chooses the spin button's listener again from the new spin count, so the button can change
    // from buying to spinning.
    OnScrollRectChange();
}

// Opening and closing

void LuckyWheelManager::OpenFromButton() {
    // Without trusted time the screen does not open from this button.
    if (!WorldTime::Trusted()) return;
    if (!Save().TutorialLucky) {
        if (Tutorial* tutorial = Get<Tutorial>()) tutorial->LuckyOpened();
    }
    std::function<void()> callback;
    const auto scrollTo = [this](int wheel) {
        return [this, wheel] {
            // Both buttons stay off during the delay and the scroll; ScrollTo turns them on when
            // it arrives.
            SpinBtn->Interactable = BackBtn->Interactable = false;
            ScrollTo(wheel, false);
        };
    };
    // With bronze free the callback stays empty and the screen rests at bronze. With bronze locked
    // for 3 hours it goes to silver if that is free, otherwise to gold.
    if (HoursLeft(Save().resetLuckyWheelTicks) > 0) {
        callback = scrollTo(HoursLeft(Save().resetLuckySilverTicks) <= 0 ? 1 : 2);
    }
    OpenLuckyWheelBtn(std::move(callback));
}

void LuckyWheelManager::OnStartSetWheelScreen() {
    const Screen& screen = App::Current().Screen;
    const Rect canvas = screen.Canvas();
    float w = WholeScreenForDistance ? WholeScreenForDistance->Size().x : canvas.Size().x;
    // On screens up to this aspect ratio the width is worked out from the safe area instead of the
    // measured object.
    if (screen.Size.x / screen.Size.y <= 1.8f) {
        const float safe = screen.SafeArea().Size().x / screen.PixelsPerUnit();
        w = safe - canvas.Size().x + Screen::Reference.x;
    }
    // The strip is twice the view's width and the wheels sit at w/2, w and 3w/2. For w = 1920 that
    // is 960, 1920 and 2880, the centres of the view at positions 0, 0.5 and 1.
    WheelsContainer->SizeDelta = {2 * w, StripHeight};
    const float q = w / 2;
    float x = q;
    for (LuckyWheel* wheel : Wheels()) {
        // A closing tween that still runs would pull the wheel back down from its new place.
        wheel->Owner().KillTweens();
        wheel->Owner().AnchoredPosition = {x, WheelsEnterY};
        x += q;
    }
    SpinBtn->Owner().KillTweens();
    SpinBtn->Owner().AnchoredPosition.y = WheelsEnterY;
}

void LuckyWheelManager::OpenLuckyWheelBtn(std::function<void()> callback) {
    if (open || !LuckyWheelContainer) return;
    open = true;
    BackBtnScreenManager::OpenScreen({this, &LuckyWheelManager::BackLuckyWheelBtn});
    // Places everything below the view before the container becomes active, so the wheels do not
    // flash at their old positions.
    OnStartSetWheelScreen();
    LuckyWheelContainer->SetAsLastSibling();
    LuckyWheelContainer->SetActive(true);
    ScrollRectWheels->SetPosition(0);
    BronzeWheel->WheelInactiveColorChange(true);
    SilverWheel->WheelInactiveColorChange(false);
    GoldWheel->WheelInactiveColorChange(false);
    IapBundleBtn->Owner().KillTweens();
    IapBundleBtn->Owner().AnchoredPosition = BundleAt;
    SpinBtn->Interactable = BackBtn->Interactable = true;
    ShowProfile(true);

    LuckyWheelBackgroundOverlay->Fade(1, Fade);
    LuckyWheelBackground->Fade(1, Fade).Then(this, [this, callback = std::move(callback)] {
        // The player can close the screen during the fade; without this test the wheels would rise
        // on a closing screen.
        if (!open) return;
        if (TouchTarget* catcher = LuckyWheelBackground->Get<TouchTarget>()) catcher->SetEnabled(true);
        TopBarBackArrow->MoveX(ScreenMotion::ArrowShown, Slide);
        TopBarNameOfScreen->MoveY(0, Slide);
        BronzeWheel->BackgroundLightWheel(true);
        SilverWheel->BackgroundLightWheel(false);
        GoldWheel->BackgroundLightWheel(false);
        NowPlayingWheel = BronzeWheel;
        SetPriceAndIapButton(false, false);
        SpinBtn->Owner().MoveY(SpinShownY, Fade);
        const std::array<float, 3> scales{1, 0.614f, 1};
        size_t i = 0;
        for (LuckyWheel* wheel : Wheels()) {
            Object& object = wheel->Owner();
            object.MoveY(0, Fade);
            object.Scale = {0.3f, 0.3f};
            Tween grow = object.ScaleTo(scales[i++], 0.6f).Ease(InOutBack);
            // The chips panel waits for the bronze wheel to finish growing.
            if (wheel == BronzeWheel.Get()) grow.Then(this, [this] { Chips->MoveX(ChipsShownX(), Fade); });
        }
        // Runs last, because the callback turns off buttons and starts a scroll that needs the
        // bronze wheel set up first.
        if (callback) callback();
    });
}

void LuckyWheelManager::ScrollTo(int i, bool buyAfterScroll) {
    // Other values are ignored, bronze included, and no callback then turns the buttons back on.
    if (i != 1 && i != 2) return;
    // A newer request replaces one that is still waiting out its delay.
    pendingScroll.Stop();
    pendingScroll = After(ScrollDelay, [this, i, buyAfterScroll] {
        pendingScrollTween =
            ScrollRectWheels->ScrollTo(i == 1 ? 0.5f : 1, i == 1 ? 0.35f : 0.7f).Then(this, [this, buyAfterScroll] {
                SpinBtn->Interactable = BackBtn->Interactable = true;
                if (buyAfterScroll) SpinBtn->OnClick.Invoke();
            });
    });
}

void LuckyWheelManager::BackLuckyWheelBtn() {
    if (!open) return;
    const BackAction close{this, &LuckyWheelManager::BackLuckyWheelBtn};
    if (IsSpinning()) {
        // The back key took the action off the stack before calling it; the screen stays, and so must its way out.
        if (std::ranges::find(BackBtnScreenManager::Actions, close) == BackBtnScreenManager::Actions.end()) {
            BackBtnScreenManager::OpenScreen(close);
        }
        return;
    }
    // Set before the tweens start, since their callbacks read it to learn whether the screen was
    // opened again meanwhile.
    open = false;
    // A scroll that was still to come would press the spin button of a closed screen.
    pendingScroll.Stop();
    pendingScrollTween.Kill();
    // The scroll stopped above would have turned these on at its end, so it is done here instead.
    SpinBtn->Interactable = BackBtn->Interactable = true;
    ShowProfile(false);
    BackBtnScreenManager::CloseScreen(close);

    TopBarBackArrow->MoveX(ScreenMotion::ArrowHidden, Slide);
    Chips->MoveX(ChipsShownX() - ChipsAway, Fade);
    ChipsRight->MoveX(ChipsAway, Fade);
    SpinBtn->Owner().MoveY(WheelsHiddenY, Fade);
    IapBundleBtn->Owner().MoveY(-1000, Fade);
    IapBundleBtn->Get<CanvasGroup>()->Fade(0, Fade);
    for (LuckyWheel* wheel : Wheels()) {
        wheel->Owner().MoveY(WheelsHiddenY, Fade);
        wheel->Owner().ScaleTo(0.2f, Fade);
        wheel->BackgroundLightWheel(false);
    }
    TopBarNameOfScreen->MoveY(ScreenMotion::TitleHidden, Slide).Then(this, [this] {
        if (open) return;
        LuckyWheelBackgroundOverlay->Fade(0, Fade);
        LuckyWheelBackground->Fade(0, Fade).Then(this, [this] {
            if (open) return;
            if (TouchTarget* catcher = LuckyWheelBackground->Get<TouchTarget>()) catcher->SetEnabled(false);
            // Reached after the title's slide and the fade, about 0.6 seconds after closing;
            // hiding the container earlier would cut them off.
            LuckyWheelContainer->SetActive(false);
        });
    });
}

void LuckyWheelManager::ShowProfile(bool show) {
    // Opening passes true and closing passes false under the same owner, so the two calls must
    // stay paired.
    if (SharedHeader* header = Profile ? Profile->Get<SharedHeader>() : nullptr) header->Hold(*this, show);
}

// Lights one wheel and dims the others, then makes it the one that Spin uses, so the listener and
// the lit wheel agree.
void LuckyWheelManager::ShowBand(LuckyWheel& centred, bool price, bool video) {
    for (LuckyWheel* wheel : Wheels()) {
        const bool active = wheel == &centred;
        wheel->BackgroundLightWheel(active);
        wheel->WheelInactiveColorChange(active);
    }
    NowPlayingWheel = centred;
    SetPriceAndIapButton(centred.Gold, centred.Silver);
    ShowHideIapImage(price);
    ShowHideVideoAdImage(video);
}

void LuckyWheelManager::OnScrollRectChange() {
    if (!ScrollRectWheels) return;
    for (LuckyWheel* wheel : Wheels()) wheel->OnValueChanged();
    const float p = ScrollRectWheels->Position();
    // The gap between 0.2 and 0.3 keeps the panel where it is, so small movements around one point
    // do not send it back and forth. The right panel has the same gap from 0.65 to 0.8.
    if (p > 0.3f) Chips->MoveX(ChipsShownX() - ChipsAway, Fade);
    if (p < 0.2f) Chips->MoveX(ChipsShownX(), Fade);
    if (p > 0.8f) ChipsRight->MoveX(0, Fade);
    if (p < 0.65f) ChipsRight->MoveX(ChipsAway, Fade);
    // A spin keeps its wheel's lights; the band's state follows once it is paid.
    if (IsSpinning()) return;
    // At exactly 0.33 or 0.66 no band matches and the previous one stays.
    if (p < 0.33f) ShowBand(*BronzeWheel, false, false);
    if (p > 0.33f && p < 0.66f) ShowBand(*SilverWheel, false, true);
    if (p > 0.66f) ShowBand(*GoldWheel, true, false);
}

void LuckyWheelManager::ButtonsScrollrect(int wheel) {
    if (IsSpinning() || wheel < 0 || wheel > 2) return;
    const float p = ScrollRectWheels->Position();
    const float goal = 0.5f * static_cast<float>(wheel);
    // Silver accepts a small distance from the middle, the end wheels only their exact position. A
    // tap on silver at 0.48 presses spin and also scrolls to 0.5; a tap on bronze at 0.2 only
    // scrolls.
    const bool centred = wheel == 1 ? (p > 0.45f && p < 0.55f) : p == goal;
    if (centred) SpinBtn->OnClick.Invoke();
    if (p != goal) ScrollRectWheels->ScrollTo(goal, 0.4f);
}

void LuckyWheelManager::SetHoursLeftText() {
    const SaveSystem& save = Save();
    const auto spinLabel = [this] {
        if (SpinBtnText && SpinBtnText->Owner().IsActiveInHierarchy()) {
            ShowText(*SpinBtnText, spinShown, IsSpinning() ? "LuckyWheel.Spinning" : "LuckyWheel.Spin", true);
        }
    };
    if (!WorldTime::Trusted()) {
        if (LuckyHoursLeftText && WorldTime::Instance) {
            ShowText(*LuckyHoursLeftText, hoursShown, WorldTime::Instance->ErrorType, false);
        }
        // Gold needs no clock, so its label goes on; the other wheels keep the last text they had.
        if (currentWheel == 2) spinLabel();
        return;
    }
    const double bronze = HoursLeft(save.resetLuckyWheelTicks), silver = HoursLeft(save.resetLuckySilverTicks);
    if (LuckyHoursLeftText) {
        ScaleAnim* pulse = LuckyHoursLeftText->Get<ScaleAnim>();
        if (bronze <= 0 || silver <= 0) {
            ShowText(*LuckyHoursLeftText, hoursShown, "LuckyWheel.MenuBtn", true);
            if (pulse) pulse->StartAnimation();
        } else {
            // The opening button counts towards whichever wheel is free first: with bronze at 2
            // hours and silver at 5, it shows bronze's time.
            const UtcTicks sooner = bronze < silver ? save.resetLuckyWheelTicks : save.resetLuckySilverTicks;
            ShowText(*LuckyHoursLeftText, hoursShown, Countdown(sooner), false);
            if (pulse) pulse->StopAnimation();
        }
    }
    // The timer restarts as the wheel starts to spin, but its countdown shows once the prize has landed.
    if (currentWheel == 2 || HasPrizeInTheAir()) return spinLabel();
    const UtcTicks moment = currentWheel == 0 ? save.resetLuckyWheelTicks : save.resetLuckySilverTicks;
    if (HoursLeft(moment) > 0) {
        if (SpinBtnText && SpinBtnText->Owner().IsActiveInHierarchy()) {
            ShowText(*SpinBtnText, spinShown, Countdown(moment), false);
        }
        // Arms the refresh below while a timer runs. The flag starts true, so a timer that had
        // already ended causes no refresh.
        alreadyCalled = false;
        return;
    }
    // The moment the timer ends, the open screen gets its free spin.
    if (!std::exchange(alreadyCalled, true) && LuckyWheelContainer && LuckyWheelContainer->IsActive()) {
        OnScrollRectChange();
    }
    spinLabel();
}

// Each physics step asks; the label changes only when its words do.
void LuckyWheelManager::ShowText(Text& label, std::string& shown, const std::string& value, bool term) {
    // The prefix keeps a translation key apart from plain text with the same letters. Each label
    // needs its own shown string, and a label changed elsewhere would not be noticed here.
    const std::string key = (term ? "term:" : "text:") + value;
    if (key == shown) return;
    shown = key;
    if (term) {
        label.SetTerm(value);
    } else {
        label.SetLiteral(value);
    }
}

void LuckyWheelManager::SetBundleText() {
    if (BundleText)
        BundleText->SetLiteral(Format(Translate("LuckyWheel.BundleAmount"), GameEconomy::GoldLuckyBundleAmount));
}

void LuckyWheelManager::ShowHideIapImage(bool show) {
    if (IapImageForSpinBtn) {
        IapImageForSpinBtn->Owner().MoveX(show ? TagShownX : TagHiddenX, Slide);
        IapImageForSpinBtn->Fade(show ? 1 : 0, Slide).Ease(Linear);
        if (Text* tag = IapImageForSpinBtn->Owner().Child(0).Get<Text>()) tag->Fade(show ? 1 : 0, Slide).Ease(Linear);
    }
    if (IapBundleBtn) {
        IapBundleBtn->Owner().MoveX(show ? BundleAt.x : BundleHiddenX, Slide);
        CanvasGroup& group = *IapBundleBtn->Get<CanvasGroup>();
        group.Fade(show ? 1 : 0, Slide).Ease(Linear);
        // A faded button is still there, so presses have to be turned off along with it.
        group.Interactable = show;
    }
}

void LuckyWheelManager::ShowHideVideoAdImage(bool show) {
    // The badge is optional. Only the silver band shows it, as that spin is paid for with an ad.
    if (!VideoAdImageForSpinBtn) return;
    VideoAdImageForSpinBtn->Owner().MoveX(show ? BadgeShownX : BadgeHiddenX, Slide);
    VideoAdImageForSpinBtn->Fade(show ? 1 : 0, Slide).Ease(Linear);
}

}  // namespace Game
