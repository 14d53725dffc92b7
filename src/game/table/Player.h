#pragma once

#include "game/table/Emoji.h"
#include "game/table/SeatHand.h"

namespace Game {

class Dealer;
struct AchievementCounts;
struct MissionCounts;

enum class updateProfitType { Win, Lose };

/// One seat at the table: the human's, an extra seat of the human, or a bot's.
///
/// A chip is always in exactly one place: the balance, one of the seat's stakes, or on its way home. It
/// leaves the balance the moment it is placed, and it leaves its stake the moment it is sent away.
class Player : public Component {
public:
    static constexpr Color LitBalance = Color::Bytes(226, 255, 0), IdleBalance = Color::Bytes(160, 215, 224);

    // Set by the seat's template.
    Ref<SeatHand> MainHand, SplitHand;
    Ref<Object> BetChipsHolder, InsuranceBetHolder;
    Ref<Image> BetChipHolderParent;
    Ref<Text> BetChipsText, ChipsAtTableText, PlayerNameText;
    Ref<Object> ChipBalanceGO, PlayerAvatar;
    Ref<Image> ActualAvatar, VipImage, chipInBalanceHighlighted;
    /// Lit during the seat's turn; its fill is the turn timer.
    Ref<Image> FrameImgHighLight;
    Ref<Button> LeaveBtn;
    std::vector<Sprite> ListOfVipImage;
    Font NormalFontPlayersChips, HighlightedFontPlayersChips, NormalFontPlayersName, HighlightedFontPlayersName;

    // Set when it sits down.
    Ref<Dealer> DealerScript;
    int IndexOfPosOnTable = -1;
    /// An extra seat of the human.
    bool FreeChair = false;
    bool Bot = false;
    /// The seat that the human sat down in first, whose balance is the saved one.
    bool IsMainSeat() const { return !Bot && !FreeChair; }
    /// A bot's own balance and points; for the human, copies of the saved ones.
    int64_t PlayerChips = 0, PlayerVipPoints = 0;

    /// Winnings less lost stakes since it sat down.
    int64_t PlayerProfit = 0;
    Chips ListOfCurrentlyBetChipInsurance;
    std::vector<int> IndexOfChipsForRepeatBet;

    // This round.
    bool MadeDeal = false;
    /// The shoe has sent the seat a card. Until then its whole stake is still its own, whatever it has confirmed.
    bool DealtIn = false;
    bool SurrenderAvailable = true, SurrenderPressed = false;
    bool Split = false;
    /// The hand that acts: 1 the split hand, which plays first, 0 the main hand, -1 none.
    int hand = 0;
    int WinState = 0;
    bool WinForInterstitialAd = false;

    // The seat: Player.cpp

    void OnStart() override;
    void SetUpPlayer();
    void SetName();
    void SetAvatar();
    void SetChips();
    void SetVipImage();
    void HighLightPlayer(bool highlight);
    void HighLightPlayerExtension(bool highlight);
    /// Refused while cards are dealt, or while the seat's own card or action is under way.
    void LeaveChairBtn();
    /// The other seats of the round react to what happened here.
    void OthersReact(Emoji::State state);

    // Its hands and turn: PlayerTurn.cpp

    void ResetForRound();
    SeatHand& ActingHand() const { return Split && hand > 0 ? *SplitHand : *MainHand; }
    /// The main hand and, after a split, the split hand.
    std::vector<SeatHand*> Hands() const;
    bool IsActing() const;

    /// Starts a step that belongs to the seat's present turn: it is dropped when that turn passes or the seat goes.
    RoutineHandle DuringTurn(Routine step);
    /// The same for an accepted action. Until it ends the seat takes no other, and cannot leave.
    void BeginAction(Routine steps) { action = DuringTurn(std::move(steps)); }
    bool ActionUnderWay() const { return action.IsRunning(); }
    /// Drops every step of the turn, the timer included.
    void EndTurn();

    /// A card has joined `which`.
    void UpdateCardsPoints(SeatHand& which);
    void CheckIfBlackJack(SeatHand& which);
    Routine SplitMethod();
    void SplitSecondHand();
    void SplitSecondHandEnd();
    void MoveCardsToWastePack();

    /// Only multi-player tables have the timer.
    void CountDownTimer();
    void ResetCountDownTimer();

    // Results: PlayerSettlement.cpp

    /// Fixes the result of each hand that is still undecided. Nothing shows yet, but from now on it is owed.
    void Decide(HandValue dealer);
    /// Shows those results, moves the chips as each label lands, and settles the insurance.
    void ShowResults(HandValue dealer);
    /// Missions and achievements count only the human's play.
    void Count(const MissionCounts& counts) const;
    void Count(const AchievementCounts& counts) const;
    void AddBetToMissions() const;
    void AddSplitToMissionAndAchievements() const;
    void AddSurrenderToMission() const;
    void AddDoubleDownToMission() const;

    // Chips: PlayerChips.cpp

    int64_t GetPlayersBalance() const;
    void PlayerBalance(int64_t amount);
    /// The chips on both hands; insurance is not counted.
    int64_t TotalStake() const;
    void UpdateBetChipText();
    /// Takes chips of these denominations from the balance and flies them from `from` onto the hand's stake.
    void PlaceStake(SeatHand& which, const std::vector<int>& denominations, const Object& from);
    void PlaceInsurance(int64_t amount);
    /// Shows the hand's stake as the fewest chips.
    void ChangeChips(SeatHand& which);
    void SetListForRepeatBet();
    /// Returns the undealt stake to the balance at once, and flies its chips after it.
    void ClearMoveChipsToPos();
    /// Keeps the larger half of the stake, and gives the dealer the rest.
    Routine SurrenderHalf();
    /// Sends home the stakes that are the seat's again. They are credited as they land.
    void AddChipsToBalance();
    /// What belongs to the seat but is not in its balance: a bet that no card has joined, and everything already
    /// decided. Every way of leaving, and the credit of a pause, pay this and nothing else.
    int64_t ChipsOwed() const;
    /// The player leaves the table, which will not see these chips land: pays what is owed at once and forfeits
    /// the rest. From then on the seat takes no bets or presses, and nothing of it is settled or counted again.
    void LeaveTable();
    bool HasLeftTable() const { return leftTable; }
    void OnApplicationPause(bool paused) override { UnexpectedGameQuit(paused); }

private:
    Routine ShowBetArea();
    Routine Depart();

    void CheckIfBust(SeatHand& which);
    Routine BustReaction(Ref<SeatHand> which);
    Routine StandAfter(float seconds);
    Routine RunTimer();
    Routine TimerSoundReminder(float time);

    void Win(SeatHand& which);
    void Push(SeatHand& which, HandValue dealer);
    void Lose(SeatHand& which);
    void CheckIfInsuranceBet(HandValue dealer);
    /// Carries out a decided hand's result, once.
    void Settle(SeatHand& which);
    int64_t Winnings(const SeatHand& which) const;
    void UpdateProfit(updateProfitType type, int64_t amount);
    void AddToPiggyBank(int64_t stake);
    void AchievementsBlackjack(const Cards& cards) const;
    void AchievementsBlackjackWithSameColor(const Card& first, const Card& second) const;
    /// A doubled hand that won, or lost or went bust.
    void AchievementsWinAfterDoubleDown(const SeatHand& which) const;
    void AchievementsLoseAfterDoubleDown(const SeatHand& which) const;
    void AchievementWinInRow19_20_21(int valueOfCards) const;
    void AchievementWinAtAllTable() const;

    Chips TakeFromBalance(const std::vector<int>& denominations, Object& holder, const Object& from);
    Routine LandStake(Ref<SeatHand> which);
    Routine MoveChipsToPos(Chips chips, Ref<Object> target);
    Routine LoseStake(Chips chips);
    Routine FlyHome(Chips chips, bool endsRound);
    Routine MoveChipsToPosInsuranceAfterTime();
    Routine AddChipToBalanceInsuranceAfterTime();
    void AddChipsToBalanceInsurance();
    void CashOut();
    void UnexpectedGameQuit(bool leaveApp);

    std::vector<RoutineHandle> turnSteps;
    RoutineHandle action, timer, TimerReminder;
    bool playerLeaving = false, leftTable = false;

    bool insuranceWon = false;
    /// Flights onto a stake that have not landed.
    int stakesInFlight = 0;
    int64_t chipsFlyingHome = 0;
    int64_t creditedAtPause = 0;
};

}  // namespace Game
