/*
 * Plays a new player's guided games as a script driven from outside: Report takes the present
 * GameCounter and a moment, finds the matching row in one of two tables and runs its step. A
 * typical step drops the control just used, lifts the next one and sends the ring and arrow to it;
 * the steps that close a game call EndGame, which moves the script on to the next game's rows.
 * Touches are held back by closing one raycaster, while lifted controls carry receivers of their
 * own. The lucky-wheel step is a separate state machine, moved on by the wheel screen's calls and
 * watched in OnLateUpdate.
 */
#include "game/progression/Tutorial.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TouchReceiver.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/progression/TutorialStartEndDialog.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/widgets/CustomMaskUi.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"

namespace Game {
namespace {

/// What lifting gives a control: drawn over the dark layer, and touched while the rest of the scene is not.
class LiftedLayer : public SortingLayer {
public:
    LiftedLayer() : SortingLayer(3) {}
};
// A type of its own, so that Drop can find the receiver that Lift added, and WalletClicked can
// tell whether the wallet is the control being waited for.
class LiftedReceiver : public TouchReceiver {};
/// Keeps a popup that opened above the overlay touchable while the input is off.
class RisenReceiver : public TouchReceiver {};

// Here the bounce alone carries this id, so StopArrow ends the bounce and leaves a running fade of
// the arrow to finish.
constexpr std::string_view ArrowTween = "TutorialArrow";
/// The ring's sizes, a fifth or so over the control's own, so that the control stands whole inside it.
constexpr Vec2 ChipRing{150, 150}, WideButtonRing{336, 134};
/// A bronze spin and its prize take less than this; a spin that ends nothing gives the input back after it.
constexpr float LongestSpin = 15;

SaveSystem& Save() {
    return *SaveSystem::Instance;
}

// With `create` off, an object that has no group yet yields null and is left as it is, so
// FadeGroup then does nothing.
CanvasGroup* GroupOf(const Ref<Object>& object, bool create) {
    if (!object) return nullptr;
    return create ? &object->GetOrAdd<CanvasGroup>() : object->Get<CanvasGroup>();
}

void FadeGroup(const Ref<Object>& object, float alpha, float seconds, bool create) {
    if (CanvasGroup* group = GroupOf(object, create)) group->Fade(alpha, seconds);
}

/// The first object of that name in the scene, for the controls that other screens own.
Object* FindInScene(const Object& anywhere, std::string_view name) {
    const Object* root = &anywhere;
    while (root->Parent()) root = root->Parent();
    return root->Find(name);
}

}  // namespace

// Working terms.

void Tutorial::Lift(const Ref<Object>& control) {
    if (!control) return;
    // Each part is checked for itself, so lifting a control twice adds nothing twice and one Drop
    // undoes it. Steps rely on this when they lift a control that an earlier step may have left
    // lifted.
    if (!control->Get<LiftedLayer>()) control->Add<LiftedLayer>();
    if (!control->Get<LiftedReceiver>()) control->Add<LiftedReceiver>();
    if (std::ranges::count(lifted, control) == 0) lifted.push_back(control);
}

void Tutorial::Drop(const Ref<Object>& control) {
    if (!control) return;
    if (auto* receiver = control->Get<LiftedReceiver>()) receiver->Destroy();
    if (auto* layer = control->Get<LiftedLayer>()) layer->Destroy();
    std::erase(lifted, control);
}

// Turning the input on also takes back the receivers given to popups in the meantime, since the
// open raycaster serves them again. Turning it off only closes the raycaster; OnLateUpdate then
// equips whatever stands above the overlay.
void Tutorial::Input(bool on) {
    if (MainCanvasRaycaster) MainCanvasRaycaster->Open = on;
    if (!on) return;
    for (const Ref<Object>& popup : risen) {
        if (!popup) continue;
        if (auto* receiver = popup->Get<RisenReceiver>()) receiver->Destroy();
    }
    risen.clear();
}

bool Tutorial::InputIsOff() const {
    // Without a raycaster the input counts as on, so OnLateUpdate hands out no receivers and
    // Guiding depends on HoldsInput alone.
    return MainCanvasRaycaster && !MainCanvasRaycaster->Open;
}

bool Tutorial::HoldsInput() const {
    // `started` stays true once the games have begun; it is the saved FirstGame turning false that
    // ends the hold.
    return (TutorialDialogScript && TutorialDialogScript->IsOpen()) || (Save().FirstGame && started);
}

Tween Tutorial::Dark(float alpha, float seconds) {
    // An inactive tween comes back when there is no layer or the change is immediate. A caller
    // that has work to do afterwards must test for that, as HideAfter and PlayerSatAtFreeChair do.
    if (!TutorialBackground) return {};
    if (seconds > 0) return TutorialBackground->Fade(alpha, seconds);
    // A fade still running would go on writing its own alpha over the value set below.
    TutorialBackground->KillTweens();
    TutorialBackground->Tint.a = alpha;
    return {};
}

void Tutorial::Mask(bool on) {
    if (TutorialBackground) TutorialBackground->SetEnabled(on);
}

void Tutorial::ShowHighlight() {
    // Marks a new showing, which cancels any hide that HideAfter still has pending for an earlier
    // one.
    ++showings;
    Highlight->SetActive(true);
}

void Tutorial::HideHighlight() {
    Highlight->SetActive(false);
    // Otherwise a later showing could jump back to the old target before its own Move begins, as
    // in HighLightInsurance, which shows the ring 0.3 seconds before it moves it.
    followed = nullptr;
}

void Tutorial::HideAfter(const Tween& tween) {
    // The count is copied when the hide is requested. If it was 5 and a Ring during the fade makes
    // it 6, the callback finds 5 against 6 and leaves the new highlight up.
    const auto hide = [this, shown = showings] {
        if (shown == showings) HideHighlight();
    };
    // A tween that is not active has no completion left to wait for, so the hide runs at once.
    if (tween.IsActive()) {
        tween.Then(this, hide);
    } else {
        hide();
    }
}

// Showing comes first, so any step that rings a control also outdates a hide left over from the
// step before.
void Tutorial::Ring(Vec2 size) {
    ShowHighlight();
    Highlight->Resize(size, 0.2f);
}

Tween Tutorial::Move(const Ref<Object>& target, float seconds, Vec2 raise) {
    // Following stops before the new journey begins; otherwise OnLateUpdate could pin the
    // highlight to the old target. A missing target ends here, with the old journey already
    // stopped.
    followed = nullptr;
    moving.Kill();
    if (!target) return {};
    const auto arrive = [this, target, raise] {
        followed = target;
        followRaise = raise;
    };
    if (seconds <= 0) {
        Highlight->SetWorldPosition(target->WorldPosition() + raise);
        arrive();
        return {};
    }
    // The destination is read once, at departure. If the target slides on meanwhile, the highlight
    // lands beside it, and following, which `arrive` switches on, then closes the gap.
    moving = Highlight->WorldMove(target->WorldPosition() + raise, seconds).Then(this, arrive);
    return moving;
}

Tween Tutorial::Arrow(float alpha, float seconds) {
    return TutorialArrow->Fade(alpha, seconds);
}

void Tutorial::Point(float from, float to) {
    // The old loop has to go first, or two endless tweens would pull the arrow's height in
    // different directions. Point(100, 130) then starts at 100 and swings between 100 and 130,
    // taking 0.6 seconds each way.
    StopArrow();
    Object& arrow = TutorialArrow->Owner();
    arrow.AnchoredPosition.y = from;
    arrow.MoveY(to, 0.6f).Loops(Tween::Forever, Loop::Yoyo).Id(ArrowTween);
}

void Tutorial::StopArrow() {
    Tween::KillById(ArrowTween);
}

// What opened above the overlay stays above it: a toast, the achievement banner, the VIP popup. Only the wheel
// screen, which the lucky-wheel step teaches, is covered on purpose.
void Tutorial::Front(bool overScreens) {
    Object& container = *TutorialContainer;
    Object& parent = *container.Parent();
    std::vector<Ref<Object>> above;
    if (!overScreens) {
        for (size_t i = container.SiblingIndex() + 1; i < parent.ChildCount(); ++i) {
            // Inactive siblings are not recorded, so they end up below the overlay, and one that
            // is activated later appears under it unless it is raised again.
            if (parent.Child(i).IsActive()) above.emplace_back(parent.Child(i));
        }
    }
    // With children A, T, B, C, where T is the overlay and B and C are active, this gives A, B, C,
    // T. Putting B and then C last gives A, T, B, C, so the popups keep their order among
    // themselves.
    container.SetAsLastSibling();
    for (const Ref<Object>& popup : above) popup->SetAsLastSibling();
    // What the overlay now covers takes no touch of its own.
    if (overScreens) {
        for (const Ref<Object>& popup : risen) {
            if (auto* receiver = popup ? popup->Get<RisenReceiver>() : nullptr) receiver->Destroy();
        }
        risen.clear();
    }
}

void Tutorial::Dim(float alpha) {
    constexpr float seconds = 0.2f;
    for (const Ref<Object>* faded :
         {&FreeChair0, &FreeChair2, &BackArrowBtn, &ShopBtn, &PaytableBtn, &Wallet, &HintBtn}) {
        FadeGroup(*faded, alpha, seconds, true);
    }
    // Unlike the others, the wheel button is given no group here: it is faded only if it already
    // has one.
    FadeGroup(LuckyBtn, alpha, seconds, false);
}

void Tutorial::SetInteractable(const Ref<Object>& control, bool interactable) {
    if (!control) return;
    if (Button* button = control->Get<Button>()) button->Interactable = interactable;
}

void Tutorial::HighlightDeal() {
    Lift(DealBtn);
    StopArrow();
    // The arrow is hidden for the journey and comes back on arrival, so it does not bounce over
    // the table between two controls.
    Arrow(0, 0.1f);
    Ring(WideButtonRing);
    Move(DealBtn, 0.4f).Then(this, [this] {
        Arrow(1, 0.1f);
        Point(100, 130);
    });
}

void Tutorial::HighlightRack(float ring) {
    Lift(BettingPhaseGO);
    Ring({ring, ring});
    // Switches the dark layer off altogether while the player bets. Later steps that need the
    // layer, such as HighLightInsurance and SplitGameEnd, have to switch it on again with
    // Mask(true).
    Mask(false);
    if (!ChipScrollrect) return;
    Move(ChipScrollrect->Owner(), 0.4f).Then(this, [this] {
        Point(130, 160);
        Arrow(1, 0.1f);
    });
}

void Tutorial::HideArrow() {
    StopArrow();
    // The highlight is taken away only when the arrow has faded out, and not at all if another
    // step shows it within those 0.2 seconds.
    HideAfter(Arrow(0, 0.2f));
}

// Start and skip.

void Tutorial::OnStart() {
    // The wallet and the wheels belong to screens of their own; they are found by name where they exist.
    if (!Wallet) Wallet = FindInScene(Owner(), "Wallet");
    if (!WalletVideoIcon) {
        if (auto* offers = Get<SpecialOffersManager>(); offers && offers->AdIcon) {
            WalletVideoIcon = offers->AdIcon->Get<Image>();
        }
    }
    // The way to the wheel has a different name in the menu than elsewhere, and the owner's tag
    // tells which scene this is.
    if (!LuckyBtn) LuckyBtn = FindInScene(Owner(), Owner().Tag == "MenuManager" ? "Wheel" : "LuckyReminder");
    if (!LuckySpinBtn) {
        if (auto* wheels = Get<LuckyWheelManager>(); wheels && wheels->SpinBtn) LuckySpinBtn = wheels->SpinBtn->Owner();
    }
    if (!LuckySpinBtn) LuckySpinBtn = FindInScene(Owner(), "Spin");

    // The dialog is not opened in the menu, even for a new player.
    if (Save().FirstGame && App::Current().Scenes.ActiveName() != "Menu" && TutorialDialogScript) {
        Front();
        TutorialDialogScript->Open(TutorialStartEndDialog::type::start);
    }
    // Picks the wheel step up again for a player who is past the guided games but has not finished
    // it. New players are left out here, since SkipTutorial and TwoSeatsGameEnded start it for
    // them.
    if (!Save().TutorialLucky && !Save().FirstGame) Start(LuckyWheelTutorial());
    BackBtnScreenManager::Held = HoldsInput();
}

void Tutorial::OnDestroy() {
    // The flag is static and outlives this component, so leaving it set would keep the back key
    // held with no tutorial there to release it.
    BackBtnScreenManager::Held = false;
}

void Tutorial::OnLateUpdate() {
    BackBtnScreenManager::Held = HoldsInput();
    // Runs only when no journey is under way, since the tween and this line would otherwise both
    // set the position in the same frame.
    if (followed && !moving.IsActive() && Highlight->IsActive()) {
        Highlight->SetWorldPosition(followed->WorldPosition() + followRaise);
    }

    // Popups can open at any time, so this looks again each frame. Siblings after the container
    // are drawn above it; each gets one receiver and is noted in `risen`, from which Input(true)
    // or Front(true) takes it back.
    if (InputIsOff() && TutorialContainer) {
        Object& parent = *TutorialContainer->Parent();
        // While the step points into the wheel screen, nothing but its spin button takes a touch: neither the
        // screen nor the header above it.
        const bool teachingTheWheel = lucky == LuckyStep::AtSpinButton || lucky == LuckyStep::Spinning;
        for (size_t i = TutorialContainer->SiblingIndex() + 1; i < parent.ChildCount() && !teachingTheWheel; ++i) {
            Object& popup = parent.Child(i);
            if (popup.Get<RisenReceiver>()) continue;
            popup.Add<RisenReceiver>();
            risen.emplace_back(popup);
        }
    }

    if (lucky == LuckyStep::AtSpinButton || lucky == LuckyStep::Spinning) {
        const LuckyWheelManager* wheels = Get<LuckyWheelManager>();
        const bool open = wheels && wheels->LuckyWheelContainer && wheels->LuckyWheelContainer->IsActiveInHierarchy();
        // The step may begin before the screen has become active. Without this memory, that first
        // closed state would be taken for the player leaving.
        if (open) wheelSeenOpen = true;
        // Closed by its back arrow or the back key before the bronze prize: the step starts over.
        if (wheelSeenOpen && !open) {
            // The watch is stopped first, so that it cannot fire into the restarted step.
            spinWatch.Stop();
            Drop(LuckySpinBtn);
            StopArrow();
            HideHighlight();
            Input(true);
            // Must be set before the routine starts, because LuckyWheelTutorial ends at once in
            // any state but Pending.
            lucky = LuckyStep::Pending;
            Start(LuckyWheelTutorial());
        }
    }
}

void Tutorial::StartTutorial() {
    // A second press does nothing, nor does a press after a skip, which has already cleared
    // FirstGame.
    if (started || !Save().FirstGame) return;
    started = true;
    // The numbers reported are -1 for a start, 0 for a skip, 1 to 13 for the steps in order and -2
    // for the end. The lucky-wheel step reports none.
    Analytics::Tutorial(-1);
    if (PiggyBtn) PiggyBtn->Interactable = false;
    for (const Ref<Object>* off : {&SplitBtn, &DoubleDownBtn, &SurrenderBtn}) SetInteractable(*off, false);
    Dim(0.5f);

    Input(false);
    if (WalletVideoIcon) WalletVideoIcon->Tint.a = 0;
    Front();
    // Held back until the rack has finished scrolling, because Move reads the chip's position when
    // it departs. With no rack to scroll, it runs straight away.
    const auto firstBet = [this] {
        Lift(Chip_250);
        Point(150, 180);
        Ring(ChipRing);
        Dark(0.4f, 1.0f);
        Move(Chip_250, 0.4f);
        // Keeps the chips in place for the first two bets; SecondBetPlaced lets the rack scroll
        // again.
        if (ChipScrollrect) ChipScrollrect->Scrollable = false;
    };
    if (!ChipScrollrect) return firstBet();
    ChipScrollrect->ScrollTo(1, 0.2f).Then(this, firstBet);
}

void Tutorial::SkipTutorial() {
    // Once the games have started they can no longer be skipped.
    if (started || !Save().FirstGame) return;
    SaveSystem& save = Save();
    save.AutoRepeatBet = true;
    // From here on Report returns at once, so no later move at the table can run a step.
    // TwoSeatsGameEnded saves the same three flags at the regular end.
    save.FirstGame = false;
    save.PopupAtStartShowed = true;
    save.Save();
    Input(true);
    if (PiggyBtn) PiggyBtn->Interactable = true;
    Analytics::Tutorial(0);
    Start(LuckyWheelTutorial());
}

// The script.

template <int Step>
void Tutorial::ReportStep() {
    // The number is a template argument so that each instance is a plain member function without
    // parameters, which is what a row of the script table can hold.
    Analytics::Tutorial(Step);
}

void Tutorial::EndGame() {
    // This alone moves the script to the next game's rows, so a step that closes a game must call
    // it exactly once.
    ++GameCounter;
    CardCount = DealerCardCount = 0;
}

void Tutorial::FirstBetPlaced() {
    Drop(Chip_250);
    HighlightDeal();
    Analytics::Tutorial(1);
}

void Tutorial::FirstGame() {
    Drop(DealBtn);
    StopArrow();
    // The highlight stays until the layer has faded out, and stays on if a newer step shows it in
    // that time.
    HideAfter(Dark(0, 0.2f));
    Analytics::Tutorial(2);
}

Routine Tutorial::FirstGameCardPlaced() {
    co_await Seconds(0.8f);
    Lift(HitBtn);
    Front();
    Point(100, 130);
    Ring(WideButtonRing);
    Dark(0.4f, 0.4f);
    Move(HitBtn, 0.4f);
}

void Tutorial::FirstGameHitPressed() {
    Drop(HitBtn);
    Dark(0, 0.2f);
    StopArrow();
    HideHighlight();
    Analytics::Tutorial(3);
}

Routine Tutorial::FirstGameEnded() {
    // The game is counted as over only after this wait, so a moment reported within it is still
    // matched against game 0.
    co_await Seconds(0.5f);
    EndGame();
    Lift(Chip_500);
    Point(135, 165);
    Ring(ChipRing);
    Dark(0.4f, 1.0f);
    Move(Chip_500, 0.4f);
}

void Tutorial::SecondBetPlaced() {
    Drop(Chip_500);
    // Undoes the lock that StartTutorial's first bet put on the rack.
    if (ChipScrollrect) ChipScrollrect->Scrollable = true;
    HighlightDeal();
    Analytics::Tutorial(4);
}

void Tutorial::SecondGame() {
    Drop(DealBtn);
    StopArrow();
    HideAfter(Dark(0, 0.2f));
    Analytics::Tutorial(5);
}

Routine Tutorial::SecondGameEnded() {
    co_await Seconds(0.5f);
    EndGame();
    Lift(MissionBtn);
    Point(85, 115);
    Ring({220, 128});
    Dark(0.4f, 1.0f);
    Move(MissionBtn, 0.4f);
}

void Tutorial::MissionClaimed() {
    Drop(MissionBtn);
    StopArrow();
    Arrow(0, 0.1f);
    Dark(0.01f, 0.2f);
    Lift(BettingPhaseGO);
    ShowHighlight();
    Highlight->Resize({150, 150}, 0.2f);
    Mask(false);
    Move(Chip_500, 0.4f).Then(this, [this] {
        Point(130, 160);
        Arrow(1, 0.1f);
    });
    Analytics::Tutorial(6);
}

void Tutorial::HighLightInsurance() {
    Drop(BettingPhaseGO);
    // MissionClaimed switched the layer off. It is on again from here, though fully transparent
    // after Dark(0, 0), ready for the fade in InsuranceGameEnded.
    Mask(true);
    for (const Ref<Object>* control : {&HitBtn, &StandBtn, &InsuranceBtn, &DoubleDownBtn}) Lift(*control);
    // StartTutorial disabled this button, and lifting alone gives it touches but does not make it
    // interactable.
    SetInteractable(DoubleDownBtn, true);
    ShowHighlight();
    Highlight->Resize({420, 150}, 0.2f);
    Dark(0, 0);
    // The wait outlasts the 0.2 seconds of the resize, so the highlight has its new size before it
    // jumps to the button and begins to follow it.
    After(0.3f, [this] {
        Move(InsuranceBtn, 0);
        Arrow(1, 0.1f);
        Point(100, 130);
    });
}

void Tutorial::InsuranceGameEnded() {
    for (const Ref<Object>* control : {&InsuranceBtn, &HitBtn, &StandBtn, &DoubleDownBtn}) Drop(*control);
    // Takes GameCounter from 2 to 3, the value that WalletClicked asks for.
    EndGame();
    // Without a wallet in the scene there is nothing to collect, and the game goes on to its bet.
    if (!Wallet) {
        Start(RateUsGame());
        return;
    }
    Lift(Wallet);
    Ring({250, 250});
    Dark(0.4f, 0.4f);
    Point(150, 180);
    Arrow(1, 0.1f);
    Move(Wallet, 0.4f);
    FadeGroup(Wallet, 1, 0.2f, true);
}

void Tutorial::WalletClicked() {
    // The wallet may be pressed at other times too. Its lifted receiver shows that this step is
    // waiting for it, and since Drop removes that receiver, a second press does not start
    // RateUsGame again.
    if (!Save().FirstGame || GameCounter != 3 || !Wallet || !Wallet->Get<LiftedReceiver>()) return;
    Drop(Wallet);
    FadeGroup(Wallet, 0, 0.2f, true);
    Analytics::Tutorial(8);
    StopArrow();
    Arrow(0, 0.1f);
    HideAfter(Dark(0, 0.2f));
    if (WalletVideoIcon) WalletVideoIcon->Fade(1, 0.2f);
    Start(RateUsGame());
}

Routine Tutorial::RateUsGame() {
    co_await Seconds(1.0f);
    HighlightRack(200);
}

// The input stays off: the split game's bet is the next step, and nothing else may be pressed before it.
void Tutorial::RateUsFGameEnded() {
    Drop(BettingPhaseGO);
    EndGame();
    Start(SplitGame());
}

Routine Tutorial::SplitGame() {
    co_await Seconds(0.5f);
    Input(false);
    HighlightRack(200);
}

Routine Tutorial::SplitHighlight() {
    co_await Seconds(0.8f);
    Drop(BettingPhaseGO);
    // Split has been disabled since StartTutorial and becomes usable only for this lesson.
    SetInteractable(SplitBtn, true);
    for (const Ref<Object>* control : {&SplitBtn, &StandBtn, &HitBtn, &DoubleDownBtn}) Lift(*control);
    Ring(WideButtonRing);
    Mask(false);
    Move(SplitBtn, 0.4f).Then(this, [this] {
        Point(100, 130);
        Arrow(1, 0.1f);
    });
}

void Tutorial::SplitGameEnd() {
    EndGame();
    for (const Ref<Object>* control : {&SplitBtn, &StandBtn, &HitBtn, &DoubleDownBtn}) Drop(*control);
    Lift(FreeChair2);
    FadeGroup(FreeChair2, 1, 0.2f, true);
    Mask(true);
    Ring({244, 184});
    Dark(0.4f, 0.2f);
    // The ring aims at the seat's first child where there is one, while the lift and the fade
    // apply to the whole seat.
    const Ref<Object> chair = FreeChair2 && FreeChair2->ChildCount() > 0 ? &FreeChair2->Child(0) : FreeChair2.Get();
    Move(chair, 0.4f).Then(this, [this] {
        Point(115, 145);
        Arrow(1, 0.2f);
    });
}

Routine Tutorial::PlayerSatAtFreeChair() {
    co_await Seconds(0.3f);
    Drop(FreeChair2);
    Analytics::Tutorial(11);
    StopArrow();
    Arrow(0, 0.1f);
    // Switching the layer off in the middle of its fade would make it vanish at a stroke, so this
    // part waits for the fade to end. Without an active fade there would be no callback, and it is
    // called directly.
    const auto toRack = [this] {
        Mask(false);
        Highlight->Resize({200, 200}, 0.2f);
        Lift(BettingPhaseGO);
        if (!ChipScrollrect) return;
        Move(ChipScrollrect->Owner(), 0.4f).Then(this, [this] {
            Point(130, 160);
            Arrow(1, 0.1f);
        });
    };
    if (const Tween fade = Dark(0, 0.2f); fade.IsActive()) {
        fade.Then(this, toRack);
    } else {
        toRack();
    }
    // The round starts again with both seats.
    Get<Dealer>()->StartRound();
}

void Tutorial::TwoSeatsDeal() {
    // The first Deal finds 0: it sends the highlight back to the rack for the second seat and
    // reports 12. The second finds 1 and reports 13. The counter then stands at 2, and further
    // deals are ignored.
    if (PlayerCounter > 1) return;
    if (PlayerCounter == 0) TwoSeatsGameSecondSeatStart();
    Analytics::Tutorial(12 + PlayerCounter++);
}

void Tutorial::TwoSeatsGameSecondSeatStart() {
    ShowHighlight();
    if (!ChipScrollrect) return;
    Move(ChipScrollrect->Owner(), 0.4f).Then(this, [this] {
        Point(130, 160);
        Arrow(1, 0.4f);
    });
}

void Tutorial::TwoSeatsPlayingPhase() {
    Drop(BettingPhaseGO);
    // From the playing phase on, the whole panel takes touches instead of single buttons, so the
    // player chooses freely in this game.
    Lift(PlayingPhaseGO);
    Lift(InsuranceBtn);
}

// The table is the player's again.
void Tutorial::TwoSeatsGameEnded() {
    EndGame();
    PlayerCounter = 0;
    // Walks a copy, because Drop erases from `lifted` and would upset a loop over the vector
    // itself. Whatever any earlier step left lifted is let go here.
    for (const Ref<Object>& control : std::vector(lifted)) Drop(control);
    FadeGroup(Wallet, 1, 0.2f, true);
    SetInteractable(SurrenderBtn, true);
    FadeGroup(HintBtn, 1, 0.2f, true);

    SaveSystem& save = Save();
    save.AutoRepeatBet = save.PopupAtStartShowed = true;
    // Ends the script and, with it, HoldsInput: the next late update releases the back key unless
    // the dialog is open.
    save.FirstGame = false;
    save.Save();

    Input(true);
    if (PiggyBtn) PiggyBtn->Interactable = true;
    Dim(1);
    Analytics::Tutorial(-2);
    Start(LuckyWheelTutorial());
    Front();
    if (TutorialDialogScript) TutorialDialogScript->Open(TutorialStartEndDialog::type::end);
}

// The lucky-wheel step.

Routine Tutorial::LuckyWheelTutorial() {
    if (Save().TutorialLucky || lucky != LuckyStep::Pending) co_return;
    co_await Seconds(0.5f);
    // Half a second later the ground may have shifted: the player may have opened the wheel
    // already, or another run of this routine may have taken the step. Without a wheel button the
    // state stays Pending, so a later start can try again.
    if (Save().TutorialLucky || lucky != LuckyStep::Pending || !LuckyBtn) co_return;
    lucky = LuckyStep::AtWheelButton;
    Front();
    Highlight->Resize({170, 170}, 0.2f);
    Dark(0, 0);
    Arrow(1, 0.2f);
    Point(105, 135);
    Move(LuckyBtn, 0);
    ShowHighlight();
}

void Tutorial::LuckyOpened() {
    // Opening the wheel before the arrow has appeared counts as well. The state then leaves
    // Pending, and a LuckyWheelTutorial still waiting gives up when it wakes.
    if (Save().TutorialLucky || lucky == LuckyStep::Done) return;
    Input(false);
    Drop(LuckyBtn);
    StopArrow();
    Arrow(0, 0.1f);
    Dark(0, 0.2f);
    lucky = LuckyStep::AtSpinButton;
    wheelSeenOpen = false;
    Start(PointAtSpinButton());
}

Routine Tutorial::PointAtSpinButton() {
    co_await Seconds(1.0f);
    // During the wait the player may have spun or left the screen, and the arrow must not turn up
    // after that.
    if (lucky != LuckyStep::AtSpinButton) co_return;
    // With no spin button to press, nothing may be held back.
    if (!LuckySpinBtn) {
        Input(true);
        HideHighlight();
        co_return;
    }
    // The wheel screen opened above the overlay, so the overlay has to go over it; the default
    // Front would leave the screen on top.
    Front(true);
    Lift(LuckySpinBtn);
    ShowHighlight();
    Highlight->Resize({536, 152}, 0.2f);
    Point(100, 130);
    Arrow(1, 0.1f);
    Move(LuckySpinBtn, 0.4f);
}

void Tutorial::LuckySpinning() {
    if (Save().TutorialLucky || lucky == LuckyStep::Done) return;
    Drop(LuckySpinBtn);
    StopArrow();
    Dark(0, 0);
    HideHighlight();
    lucky = LuckyStep::Spinning;
    // A silver or gold spin does not end the step, and no report follows it.
    spinWatch.Stop();
    // If no end is reported within 15 seconds, the input comes back and the state returns to
    // AtSpinButton. OnLateUpdate thus keeps watching for the screen to close, and a further spin
    // is accepted.
    spinWatch = After(LongestSpin, [this] {
        if (lucky != LuckyStep::Spinning) return;
        Input(true);
        lucky = LuckyStep::AtSpinButton;
    });
}

// The spin saved the step as done when it was paid; its prize has now been shown.
void Tutorial::LuckyEndOfSpinning() {
    // Only a spin in progress can complete the step, so a repeated report changes nothing.
    if (lucky != LuckyStep::Spinning) return;
    spinWatch.Stop();
    Input(true);
    lucky = LuckyStep::Done;
    // Writes the save only if the payment has not already marked the step as done.
    if (!Save().TutorialLucky) {
        Save().TutorialLucky = true;
        Save().Save();
    }
}

void Tutorial::ScrolledToSilverLucky() {
    // Completes the step whatever state it is in, so a running watch must not reopen it later.
    spinWatch.Stop();
    Drop(SilverLuckyWheel);
    TutorialArrow->Owner().AnchoredPosition = {};
    Dark(0, 0);
    StopArrow();
    HideHighlight();
    Input(true);
    lucky = LuckyStep::Done;
    Save().TutorialLucky = true;
    Save().Save();
}

// The dispatch.

void Tutorial::Report(Moment moment) {
    struct Cue {
        int game;
        Moment moment;
        void (Tutorial::*step)();
    };
    using enum Moment;
    // A moment without a row for the present game is ignored: Insurance in game 2 hides the arrow,
    // while in game 1 it matches nothing. Each pair of game and moment should stand in one row
    // only, since the first match wins.
    static constexpr Cue script[] = {
        {0, ChipPlaced, &Tutorial::FirstBetPlaced},
        {0, Deal, &Tutorial::FirstGame},
        {0, Hit, &Tutorial::FirstGameHitPressed},

        {1, ChipPlaced, &Tutorial::SecondBetPlaced},
        {1, Deal, &Tutorial::SecondGame},

        {2, MissionClaimed, &Tutorial::MissionClaimed},
        {2, ChipPlaced, &Tutorial::ThirdBetPlaced},
        {2, Deal, &Tutorial::ReportStep<7>},
        {2, CardsPlaced, &Tutorial::HighLightInsurance},
        {2, Hit, &Tutorial::InsuranceGameHideArrow},
        {2, StandOrDouble, &Tutorial::InsuranceGameHideArrow},
        {2, Insurance, &Tutorial::InsuranceGameHideArrow},
        {2, GameEnded, &Tutorial::InsuranceGameEnded},

        {3, ChipPlaced, &Tutorial::RateUsBetPlaced},
        {3, Deal, &Tutorial::ReportStep<9>},
        {3, GameEnded, &Tutorial::RateUsFGameEnded},

        {4, ChipPlaced, &Tutorial::FourthBetPlaced},
        {4, Deal, &Tutorial::ReportStep<10>},
        {4, Hit, &Tutorial::SplitGameHideArrow},
        {4, StandOrDouble, &Tutorial::SplitGameHideArrow},
        {4, Split, &Tutorial::SplitGameHideArrow},
        {4, GameEnded, &Tutorial::SplitGameEnd},

        {5, ChipPlaced, &Tutorial::TwoSeatsGameFirstBetPlaced},
        {5, Deal, &Tutorial::TwoSeatsDeal},
        {5, AllBetsPlaced, &Tutorial::TwoSeatsPlayingPhase},
        {5, GameEnded, &Tutorial::TwoSeatsGameEnded},
    };
    // The steps that wait before they act run as routines of their own.
    struct Timed {
        // Kept apart from the script table because calling such a step only yields a Routine,
        // which has to be handed to Start.
        int game;
        Moment moment;
        Routine (Tutorial::*step)();
    };
    static constexpr Timed timed[] = {
        {0, CardsPlaced, &Tutorial::FirstGameCardPlaced}, {0, GameEnded, &Tutorial::FirstGameEnded},
        {1, GameEnded, &Tutorial::SecondGameEnded},       {4, CardsPlaced, &Tutorial::SplitHighlight},
        {5, ChairTaken, &Tutorial::PlayerSatAtFreeChair},
    };

    if (!Save().FirstGame) return;
    for (const Cue& cue : script) {
        // Returns before the timed table is searched, so a pair entered in both tables would run
        // only its row here.
        if (cue.game == GameCounter && cue.moment == moment) return (this->*cue.step)();
    }
    for (const Timed& cue : timed) {
        if (cue.game == GameCounter && cue.moment == moment) {
            Start((this->*cue.step)());
            return;
        }
    }
}

}  // namespace Game
