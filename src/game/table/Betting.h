#pragma once

#include "game/table/Chip.h"

namespace Game {

class Player;

/// Every button of a round. Each acts on the acting seat; bots and the turn timer press the same ones.
class Betting : public Component {
public:
    /// The acting seat; empty while nobody is asked for anything.
    Ref<Player> PlayerWhichBetting;
    /// By denomination.
    std::vector<Template> AllChipsPrefabs;
    std::vector<Ref<Object>> AllChipsInScrollRect;
    std::vector<Ref<Button>> ListOfAllBettingAndPlayingBtns;

    /// Ends the turn that is open, with all its pending steps, and opens one for `seat`, if given.
    void SetPlayerWichBetting(Player* seat);

    /// Chips of these denominations under `holder`, lying where `at` is.
    Chips NewChips(const std::vector<int>& denominations, Object& holder, const Object& at,
                   float scale = Chip::ScaleOnFelt) const;
    /// `amount` as the fewest chips, stacked at `foot`.
    Chips NewStack(int64_t amount, Object& holder, Vec2 foot) const;

    // The bet: Betting.cpp

    void BetChip(int indexOchChip);
    void ClearBtn();
    void DoubleBet();
    void RepeatBet();
    void AllInChip();
    /// `ignore` confirms the bet even while chips are moving.
    void DaelBtn(bool ignore);
    Routine AutoRepeat();
    /// A Clear or a Repeat has not finished.
    bool IsRebetting() const { return rebetting.IsRunning(); }

    // The hand: BettingActions.cpp

    void HitBtn();
    /// `ignore` passes over the input lock, and nothing else.
    void StandBtn(bool ignore);
    /// Stands the acting hand whatever its state.
    void PrivateStandBtn();
    void DoubleDownBtn();
    void Split();
    void SurrenderBtn();
    void InsuranceBetBtn();

    // The strategy hint: BettingHints.cpp

    /// The hint button, where the claimed hints fly from.
    Ref<Object> HintBtn;
    /// Behind the buttons stand, hit, double down, split and surrender, in this order.
    std::vector<Ref<Image>> ListOfBtnGlow;
    Ref<Text> HintLeftText;
    /// Shown on the hint button at a single-player table while no hint is left.
    Ref<Image> HintAdImage;
    /// What flies from the hint button to the player when hints are claimed, by the scene's CollectAnim.
    std::vector<Template> ListOfBulbForAnim;

    void OnStart() override { SetHintLeftText(); }
    void OnUpdate() override;
    /// Lights the button of the play that the strategy tables advise for the acting hand; one hint pays for one
    /// decision. Without hints, a single-player table offers an advertisement for some.
    void HintButton();
    void SetHintLeftText();
    /// Lights the glow at `index` alone, or puts out every glow and ends the hint of the decision.
    void GlowButton(bool glow, int index = 0);
    /// `LoopCount` copies of the templates burst from `origin` and fly to the player.
    void AnimateClaim(int LoopCount, const std::vector<Template>& templates, const Object& origin);
    /// The name of the lit action button, or empty.
    std::string GlowingControl() const;

private:
    enum class Lock { Respect, Ignore };
    /// How long a press that opens the next turn locks the buttons, so that a double tap acts once.
    static constexpr float DoubleTapLock = 0.25f;

    /// The one gate of the betting buttons: the acting seat, if it may change its bet now.
    Player* SeatThatMayBet(Lock lock = Lock::Respect) const;
    /// The one gate of the playing buttons: the acting seat, if its hand is open and no action is under way.
    Player* SeatThatMayAct(Lock lock = Lock::Respect) const;

    void Toast(const std::string& text) const;
    /// If not, it tells the player so.
    bool CanAfford(const Player& seat, int64_t amount) const;
    void RefuseOverMaximum(bool countsTowardsOffer);
    Routine ClearThenPlace(Ref<Player> seat, std::vector<int> denominations);

    /// Whether an optional house rule is on. If not, it tells the player why, or offers the rules pack.
    bool HouseRuleAllows(bool rule, std::string_view tutorialTerm, std::string_view switchedOffTerm) const;
    /// Closes the first-move options, stops the timer and runs the action.
    void Accept(Player& seat, Routine action);
    Routine Hit(Ref<Player> seat, std::function<void()> whenCounted);
    Routine CopyStake(Ref<Player> seat, bool ontoSplitHand);
    Routine DoubleDown(Ref<Player> seat);
    Routine SplitPair(Ref<Player> seat);
    Routine Surrender(Ref<Player> seat);
    Routine Insure(Ref<Player> seat, int64_t amount);

    /// The glow that the hint calls for now: the play advised, or the other one where that is not allowed.
    int GlowFor(const Player& seat) const;
    void OfferHintsForAnAdvertisement();
    static void RewardHints(Ref<Betting> table);

    RoutineHandle rebetting;
    /// A hint is lit for the present decision.
    bool HintUsed = false;
    int litGlow = -1;
};

}  // namespace Game
