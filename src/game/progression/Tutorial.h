#pragma once

#include "game/Prelude.h"

namespace Engine {
class TouchReceiver;
}

namespace Game {

class CustomMaskUi;
class TutorialStartEndDialog;

/// The six guided games of a new player, and the lucky-wheel step after them. A dark layer covers the table but
/// where the highlight is, an arrow bounces over the one control to use next, and only lifted controls take
/// touches. The table reports to it; each report moves the highlight on.
class Tutorial : public Component {
public:
    enum class Moment {
        ChipPlaced,
        Deal,
        AllBetsPlaced,
        CardsPlaced,
        Hit,
        StandOrDouble,
        Split,
        Insurance,
        GameEnded,
        ChairTaken,
        MissionClaimed
    };

    // The overlay.
    Ref<TutorialStartEndDialog> TutorialDialogScript;
    Ref<Object> TutorialContainer, Highlight;
    Ref<Image> TutorialArrow;
    Ref<CustomMaskUi> TutorialBackground;
    Ref<TouchReceiver> MainCanvasRaycaster;

    // What it points at. Any of them may be missing; a step then leaves it out.
    Ref<ScrollView> ChipScrollrect;
    Ref<Object> Chip_250, Chip_500;
    Ref<Object> DealBtn, HitBtn, StandBtn, InsuranceBtn, SplitBtn, DoubleDownBtn, SurrenderBtn, HintBtn;
    Ref<Object> BettingPhaseGO, PlayingPhaseGO, MissionBtn;
    Ref<Object> Wallet;
    Ref<Image> WalletVideoIcon;
    /// Dimmed while the scripted games run.
    Ref<Object> BackArrowBtn, ShopBtn, PaytableBtn;
    Ref<Button> PiggyBtn;
    Ref<Object> FreeChair0, FreeChair2;
    Ref<Object> LuckyBtn, LuckySpinBtn, SilverLuckyWheel;

    /// The game being played, from 0.
    int GameCounter = 0;
    /// The scripted cards dealt in this game.
    int CardCount = 0, DealerCardCount = 0;
    /// The seats that have bet in the two-seat game.
    int PlayerCounter = 0;

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Runs the step that waits for this moment of the present game. Outside the tutorial it does nothing.
    void Report(Moment moment);

    // The start dialog's buttons.
    void StartTutorial();
    void SkipTutorial();

    /// The free chips of the wallet were collected.
    void WalletClicked();

    // The wheel screen reports these while the lucky-wheel step is pending.
    void LuckyOpened();
    void LuckySpinning();
    void LuckyEndOfSpinning();
    void ScrolledToSilverLucky();

    /// While it is set, only lifted controls and what opened above the overlay take touches.
    bool InputIsOff() const;
    /// The start dialog is up or the scripted games are on: the back key waits.
    bool HoldsInput() const;
    /// A step waits for the one control that it points at: no screen may open over it.
    bool Guiding() const { return HoldsInput() || InputIsOff(); }

private:
    enum class LuckyStep { Pending, AtWheelButton, AtSpinButton, Spinning, Done };

    template <int Step>
    void ReportStep();
    void TwoSeatsDeal();
    /// The next game's scripted cards are dealt from the start.
    void EndGame();

    void FirstBetPlaced();
    void FirstGame();
    Routine FirstGameCardPlaced();
    void FirstGameHitPressed();
    Routine FirstGameEnded();
    void SecondBetPlaced();
    void SecondGame();
    Routine SecondGameEnded();
    void MissionClaimed();
    /// The arrow goes once the player has done what it asked; a repeat changes nothing.
    void HideArrow();
    void ThirdBetPlaced() { HideArrow(); }
    void InsuranceGameHideArrow() { HideArrow(); }
    void RateUsBetPlaced() { HideArrow(); }
    void FourthBetPlaced() { HideArrow(); }
    void SplitGameHideArrow() { HideArrow(); }
    void TwoSeatsGameFirstBetPlaced() { HideArrow(); }
    void HighLightInsurance();
    void InsuranceGameEnded();
    Routine RateUsGame();
    void RateUsFGameEnded();
    Routine SplitGame();
    Routine SplitHighlight();
    void SplitGameEnd();
    Routine PlayerSatAtFreeChair();
    void TwoSeatsGameSecondSeatStart();
    void TwoSeatsPlayingPhase();
    void TwoSeatsGameEnded();
    Routine LuckyWheelTutorial();
    Routine PointAtSpinButton();

    /// The highlight moves from the chip to Deal, and the arrow follows it there.
    void HighlightDeal();
    /// The betting panel is the player's, and the highlight rings its chips.
    void HighlightRack(float ring);
    void Dim(float alpha);
    void SetInteractable(const Ref<Object>& control, bool interactable);

    // The working terms of the script.
    void Lift(const Ref<Object>& control);
    void Drop(const Ref<Object>& control);
    void Input(bool on);
    Tween Dark(float alpha, float seconds);
    void Mask(bool on);
    void Ring(Vec2 size);
    Tween Move(const Ref<Object>& target, float seconds, Vec2 raise = {});
    Tween Arrow(float alpha, float seconds);
    void Point(float from, float to);
    void StopArrow();
    void Front(bool overScreens = false);
    void HideHighlight();
    void ShowHighlight();
    /// Hides the highlight once `tween` completes, unless it has been shown again since.
    void HideAfter(const Tween& tween);

    bool started = false;
    /// Counts the times the highlight was shown, so that a late hide does not hide a newer one.
    int showings = 0;
    std::vector<Ref<Object>> lifted;
    bool wheelSeenOpen = false;
    RoutineHandle spinWatch;
    bool dialogUp = false;
    LuckyStep lucky = LuckyStep::Pending;
    /// The highlight keeps over this once it has moved there, so that a panel still sliding in stays framed.
    Ref<Object> followed;
    Vec2 followRaise;
    Tween moving;
    /// What opened above the overlay while the input was off, and was given touches of its own.
    std::vector<Ref<Object>> risen;
};

}  // namespace Game
