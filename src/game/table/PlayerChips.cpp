/*
 * Moves a seat's chips between its balance, its stakes and the dealer, and keeps the sums right
 * while chips are in the air. Placing chips debits the balance at once and lets the flight catch
 * up. Chips sent through FlyHome are credited only when they land, and until then chipsFlyingHome
 * holds their worth, so that ChipsOwed can pay it to a seat that leaves or a game that pauses. A
 * stake is emptied as its chips set off, which keeps them from being counted or moved twice.
 */
#include "engine/text/Text.h"
#include "game/shell/SoundManager.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "game/table/Pulse.h"
#include "game/table/Table.h"

namespace Game {
namespace {

constexpr Vec2 InsuranceFoot{0, Chip::Thickness}, ForfeitFoot{60, 60};

// A win, a push or a surrender brings back whatever still lies on the stake, which after a
// surrender is only the kept half.
bool StakeReturns(const SeatHand& which) {
    return which.State.Result != Outcome::Undecided && which.State.Result != Outcome::Lost;
}

void MoveAll(Chips& from, Chips& to) {
    std::ranges::copy(std::exchange(from, {}), std::back_inserter(to));
}

}  // namespace

int64_t Player::GetPlayersBalance() const {
    return Bot ? PlayerChips : SaveSystem::Instance->ChipsInGame;
}

void Player::PlayerBalance(int64_t amount) {
    if (Bot) {
        PlayerChips += amount;
    } else {
        SaveSystem::Instance->ChipsInGame += amount;
        SaveSystem::Instance->Save();
    }
    // Comes last, because for a human seat it copies the saved balance, just changed, back into
    // PlayerChips.
    SetChips();
}

int64_t Player::TotalStake() const {
    return Worth(MainHand->ListOfCurrentlyBetChip) + Worth(SplitHand->ListOfCurrentlyBetChip);
}

void Player::UpdateBetChipText() {
    BetChipsText->Set(GameUtil::ThousandAndMilionToKM(TotalStake()));
    Pulse(BetChipsText->Owner(), 1.1f);
}

Chips Player::TakeFromBalance(const std::vector<int>& denominations, Object& holder, const Object& from) {
    const Chips chips =
        DealerScript->Get<Betting>()->NewChips(denominations, holder, from, Bot ? Chip::ScaleOnFelt : 1);
    PlayerBalance(-Worth(chips));
    WaitForAnimation::LockFor(Chip::FlightTime);
    return chips;
}

void Player::PlaceStake(SeatHand& which, const std::vector<int>& denominations, const Object& from) {
    Chips chips = TakeFromBalance(denominations, *BetChipsHolder, from);
    // The stake's size is read before MoveAll adds to it, so that the new chips count from those
    // already lying there.
    FlyIntoStack(chips, which.StakeFoot, which.ListOfCurrentlyBetChip.size());
    MoveAll(chips, which.ListOfCurrentlyBetChip);
    Start(LandStake(which));
}

// The seat times the landing, not the chips: they may have been cleared or restacked by then.
Routine Player::LandStake(Ref<SeatHand> which) {
    // Two bets in quick succession raise this to 2. The first landing brings it to 1 and leaves
    // the chips alone, and the second brings it to 0 and restacks.
    ++stakesInFlight;
    co_await Seconds(Chip::FlightTime);
    SoundManager::Instance->ChipMove();
    UpdateBetChipText();
    // Restacking any sooner would snatch the later chips out of the air.
    if (--stakesInFlight == 0) ChangeChips(*which);
}

void Player::PlaceInsurance(int64_t amount) {
    ListOfCurrentlyBetChipInsurance =
        TakeFromBalance(GameUtil::GetListOfChipsIndexModCal(amount), *InsuranceBetHolder, *PlayerAvatar);
    FlyIntoStack(ListOfCurrentlyBetChipInsurance, InsuranceFoot);
    After(Chip::FlightTime, [] { SoundManager::Instance->ChipMove(); });
}

void Player::ChangeChips(SeatHand& which) {
    const Chips old = which.ListOfCurrentlyBetChip;
    which.ListOfCurrentlyBetChip = DealerScript->Get<Betting>()->NewStack(Worth(old), *BetChipsHolder, which.StakeFoot);
    // The new stack is built from the worth of the old chips, so these may go only now.
    DestroyAll(old);
}

void Player::SetListForRepeatBet() {
    // An empty stake leaves the earlier list in place, so there is still a bet to repeat.
    if (!MainHand->ListOfCurrentlyBetChip.empty()) {
        IndexOfChipsForRepeatBet = Denominations(MainHand->ListOfCurrentlyBetChip);
    }
}

void Player::ClearMoveChipsToPos() {
    const Chips chips = std::exchange(MainHand->ListOfCurrentlyBetChip, {});
    // Credited now and not on landing, so this sum stays out of chipsFlyingHome and the flight
    // itself pays nothing.
    PlayerBalance(Worth(chips));
    WaitForAnimation::LockFor(Chip::FlightTime);
    Start(MoveChipsToPos(chips, PlayerAvatar));
}

Routine Player::SurrenderHalf() {
    const Betting& betting = *DealerScript->Get<Betting>();
    const int64_t stake = Worth(MainHand->ListOfCurrentlyBetChip);
    // Set before the first wait, so that the kept half counts as owed from here on and Settle
    // leaves the hand alone.
    MainHand->State.Result = Outcome::Surrendered;
    // A stake of 25 keeps 25 - 12 = 13 and forfeits 12: halving rounds down, and the odd one stays
    // with the player.
    DestroyAll(
        std::exchange(MainHand->ListOfCurrentlyBetChip, betting.NewStack(stake - stake / 2, *BetChipsHolder, {})));
    UpdateBetChipText();

    // Only this routine holds these chips, so neither TotalStake nor ChipsOwed counts them.
    const Chips forfeited = betting.NewStack(stake / 2, *BetChipsHolder, {});
    FlyIntoStack(forfeited, ForfeitFoot);
    WaitForAnimation::LockFor(Chip::FlightTime);
    co_await Seconds(Chip::FlightTime);
    SoundManager::Instance->ChipMove();

    co_await Seconds(0.5f);
    WaitForAnimation::LockFor(Chip::FlightTime);
    co_await MoveChipsToPos(forfeited, DealerScript->DealerBank);
}

/// Flies chips that count for nothing any more to `target`, where they vanish.
Routine Player::MoveChipsToPos(Chips chips, Ref<Object> target) {
    if (chips.empty()) co_return;
    FlyTo(chips, *target);
    co_await Seconds(Chip::FlightTime);
    DestroyAll(chips);
    SoundManager::Instance->ChipMove();
    UpdateBetChipText();
}

Routine Player::LoseStake(Chips chips) {
    const SaveSystem& save = *SaveSystem::Instance;
    // Chosen once, before the flight, so that the piggy reacts afterwards only if the chips really
    // flew to it.
    const bool toPiggy = !Bot && save.PiggyCollectedAmount < GameUtil::GetPiggyCap(save.VipPoints);
    co_await MoveChipsToPos(chips, toPiggy ? DealerScript->PiggyShopBtnImage : DealerScript->DealerBank);

    ShopManager& shop = *DealerScript->Get<ShopManager>();
    if (!Bot) shop.SetPiggyProgressBarGame();
    if (toPiggy) shop.PiggyBuyBtnImgAnim();
}

Routine Player::FlyHome(Chips chips, bool endsRound) {
    if (chips.empty()) co_return;
    // An extra seat sends its chips to the main seat's avatar. The credit below still comes out
    // right, because PlayerBalance pays every human seat into the same save.
    const Player& home = FreeChair ? *DealerScript->Get<Table>()->MainPlayer() : *this;
    const int64_t worth = Worth(chips);
    chipsFlyingHome += worth;
    WaitForAnimation::LockFor(Chip::FlightTime);
    co_await MoveChipsToPos(chips, home.PlayerAvatar);
    // No wait may come between these two lines: a pause or a departure must find the sum either in
    // the air or in the balance.
    chipsFlyingHome -= worth;
    PlayerBalance(worth);
    if (endsRound) MadeDeal = false;
}

void Player::AddChipsToBalance() {
    Chips returning;
    for (SeatHand* each : Hands()) {
        // A hand that is decided but not yet settled must be settled before its stake is taken,
        // since the winnings are worked out from the chips on it.
        Settle(*each);
        if (StakeReturns(*each)) MoveAll(each->ListOfCurrentlyBetChip, returning);
    }
    Start(FlyHome(returning, true));
}

Routine Player::MoveChipsToPosInsuranceAfterTime() {
    co_await Seconds(0.4f);
    co_await MoveChipsToPos(std::exchange(ListOfCurrentlyBetChipInsurance, {}), DealerScript->DealerBank);
}

Routine Player::AddChipToBalanceInsuranceAfterTime() {
    co_await Seconds(Chip::FlightTime + 0.4f);
    AddChipsToBalanceInsurance();
}

void Player::AddChipsToBalanceInsurance() {
    Start(FlyHome(std::exchange(ListOfCurrentlyBetChipInsurance, {}), false));
}

/// Before its cards the bet is refunded. After them what is decided is paid, and the rest goes to the house.
void Player::CashOut() {
    if (!DealtIn) {
        Start(FlyHome(std::exchange(MainHand->ListOfCurrentlyBetChip, {}), true));
        return;
    }
    AddChipsToBalance();
    if (insuranceWon) AddChipsToBalanceInsurance();

    // Insurance that was won has been taken out above, so what is left here was lost or is still
    // open.
    Chips forfeited = std::exchange(ListOfCurrentlyBetChipInsurance, {});
    for (SeatHand* each : Hands()) MoveAll(each->ListOfCurrentlyBetChip, forfeited);
    Start(MoveChipsToPos(forfeited, DealerScript->DealerBank));
}

int64_t Player::ChipsOwed() const {
    int64_t owed = chipsFlyingHome + (insuranceWon ? Worth(ListOfCurrentlyBetChipInsurance) : 0);
    for (const SeatHand* each : Hands()) {
        // A bet of 100 before the deal is owed as 100. After it, a hand that won at even money and
        // is not settled is owed 200, its stake and its winnings, while a lost or undecided one is
        // owed nothing.
        if (!DealtIn || StakeReturns(*each)) owed += Worth(each->ListOfCurrentlyBetChip);
        if (each->State.Result == Outcome::Won && !each->State.Settled) owed += Winnings(*each);
    }
    return owed;
}

void Player::LeaveTable() {
    if (std::exchange(leftTable, true)) return;
    playerLeaving = true;
    // What is still to land would pay a second time.
    StopAllRoutines();
    // Added up before the lines below clear the very stakes and the flying sum that it counts.
    const int64_t owed = ChipsOwed();
    chipsFlyingHome = 0;
    for (SeatHand* each : Hands()) DestroyAll(std::exchange(each->ListOfCurrentlyBetChip, {}));
    DestroyAll(std::exchange(ListOfCurrentlyBetChipInsurance, {}));
    PlayerBalance(owed);
}

// A paused game may never resume, so the save holds what the seat is owed for as long as the pause lasts.
void Player::UnexpectedGameQuit(bool leaveApp) {
    if (Bot) return;
    const int64_t credit = leaveApp ? ChipsOwed() : 0;
    // With 200 owed, a pause adds 200 - 0 and the return adds 0 - 200, which restores the balance.
    // A second pause without a return adds only the difference.
    SaveSystem::Instance->ChipsInGame += credit - std::exchange(creditedAtPause, credit);
    SaveSystem::Instance->Save();
}

}  // namespace Game
