/*
 * Carries out the betting buttons for the acting seat, from laying chips to confirming the deal.
 * Each press first asks one shared gate for the seat and does nothing if it gets none. Limits and
 * balance are then checked before any chip is laid, and a refusal shows a message, sometimes with
 * an offer. Clearing and repeating take time, so they run as a routine on the seat's turn, and the
 * gate stays shut until it ends. Confirming hands the round on to the dealer.
 */
#include "game/table/Betting.h"

#include "engine/ui/Button.h"
#include "game/progression/Tutorial.h"
#include "game/shell/PopupController.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WaitForAnimation.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {
namespace {

constexpr float OfferDelay = 0.5f;

int64_t MinBet() {
    return GameUtil::GetMinBetAtTable(SaveSystem::Instance->Table);
}

int64_t MaxBet() {
    return GameUtil::GetMaxBetOnTable(SaveSystem::Instance->Table);
}

int64_t StakeOf(const Player& seat) {
    return Worth(seat.MainHand->ListOfCurrentlyBetChip);
}

}  // namespace

// The old turn is ended while its seat is still known, and its hint goes out with it. Bots get
// disabled buttons, since they call these methods directly. With no seat, the buttons keep their
// last state.
void Betting::SetPlayerWichBetting(Player* seat) {
    if (PlayerWhichBetting) PlayerWhichBetting->EndTurn();
    GlowButton(false);
    PlayerWhichBetting = seat;
    if (!seat) return;
    for (const Ref<Button>& button : ListOfAllBettingAndPlayingBtns) button->Interactable = !seat->Bot;
}

Chips Betting::NewChips(const std::vector<int>& denominations, Object& holder, const Object& at, float scale) const {
    Chips chips;
    for (const int index : denominations) {
        Object& chip = holder.Instantiate(AllChipsPrefabs.at(index));
        // Set in world space because `at` need not share a parent with `holder`; a flight can thus
        // start from an avatar.
        chip.SetWorldPosition(at.WorldPosition());
        chip.Scale = {scale, scale};
        chips.push_back(chip.Get<Chip>());
    }
    return chips;
}

Chips Betting::NewStack(int64_t amount, Object& holder, Vec2 foot) const {
    const Chips chips = NewChips(GameUtil::GetListOfChipsIndexModCal(amount), holder, holder);
    for (size_t i = 0; i < chips.size(); ++i) chips[i]->Owner().SetLocalPosition(PlaceInStack(foot, i));
    return chips;
}

// Lock::Ignore waives only the animation lock. The phase, a seat that has left and an unfinished
// Clear or Repeat still refuse the press.
Player* Betting::SeatThatMayBet(Lock lock) const {
    Player* seat = PlayerWhichBetting.Get();
    if (!seat || seat->HasLeftTable() || Get<Dealer>()->Phase() != RoundPhase::Betting || IsRebetting()) return nullptr;
    return lock == Lock::Respect && WaitForAnimation::Animation ? nullptr : seat;
}

void Betting::Toast(const std::string& text) const {
    Get<PopupController>()->PopupNotEnoughtSpawn(text);
}

bool Betting::CanAfford(const Player& seat, int64_t amount) const {
    if (seat.GetPlayersBalance() >= amount) return true;
    Toast(Translate("PopUp.NotEnoughChip"));
    return false;
}

// The message is shown on every refusal, but only counted ones bring the offer nearer. The counter
// is reset and saved before the offer opens, so the next one needs a full count again.
void Betting::RefuseOverMaximum(bool countsTowardsOffer) {
    SaveSystem& save = *SaveSystem::Instance;
    if (countsTowardsOffer && ++save.CounterToHigherTablePack >= GameEconomy::ToHigherTablePackCounter) {
        save.CounterToHigherTablePack = 0;
        save.Save();
        Get<SpecialOffersManager>()->ToHigherTablePackButton();
    }
    Toast(Format(Translate("PopUp.MaxBet"), GameUtil::IntToTextShortCut(MaxBet())));
}

void Betting::BetChip(int indexOchChip) {
    Player* seat = SeatThatMayBet(Lock::Ignore);
    if (!seat) return;
    const int64_t value = GameEconomy::ChipValues.at(indexOchChip);
    // With a maximum of 500 and a stake of 450, a chip of 100 would make 550, so it is refused
    // whole and the stake stays at 450. A bot's refusal does not count towards the offer.
    if (StakeOf(*seat) + value > MaxBet()) return RefuseOverMaximum(!seat->Bot);
    if (!CanAfford(*seat, value)) {
        if (!seat->Bot) Get<SpecialOffersManager>()->GoldenPackSpawn(OfferDelay);
        return;
    }
    seat->PlaceStake(*seat->MainHand, {indexOchChip},
                     seat->Bot ? *seat->PlayerAvatar : *AllChipsInScrollRect[indexOchChip]);
    if (!seat->Bot) Get<Tutorial>()->Report(Tutorial::Moment::ChipPlaced);
}

void Betting::ClearBtn() {
    // An empty list makes the routine stop after clearing. Keeping its handle is what makes
    // IsRebetting close the gate meanwhile.
    if (Player* seat = SeatThatMayBet()) rebetting = seat->DuringTurn(ClearThenPlace(seat, {}));
}

void Betting::DoubleBet() {
    Player* seat = SeatThatMayBet();
    // The balance must cover one more stake, not two: doubling 50 takes another 50. A stake of
    // zero has nothing to double.
    if (!seat || StakeOf(*seat) == 0 || !CanAfford(*seat, StakeOf(*seat))) return;
    if (2 * StakeOf(*seat) > MaxBet()) return RefuseOverMaximum(false);
    seat->PlaceStake(*seat->MainHand, Denominations(seat->MainHand->ListOfCurrentlyBetChip), *seat->PlayerAvatar);
}

void Betting::RepeatBet() {
    Player* seat = SeatThatMayBet();
    if (!seat || seat->IndexOfChipsForRepeatBet.empty()) return;
    int64_t amount = 0;
    // The remembered bet is a list of denomination indices, so their values are added up here.
    for (const int index : seat->IndexOfChipsForRepeatBet) amount += GameEconomy::ChipValues[index];
    if (CanAfford(*seat, amount)) rebetting = seat->DuringTurn(ClearThenPlace(seat, seat->IndexOfChipsForRepeatBet));
}

// The parameters are taken by value because the routine outlives the call: a reference to the
// caller's temporary list would dangle after the first wait.
Routine Betting::ClearThenPlace(Ref<Player> seat, std::vector<int> denominations) {
    if (StakeOf(*seat) > 0) {
        seat->ClearMoveChipsToPos();
        co_await Seconds(Chip::FlightTime);
    }
    if (denominations.empty()) co_return;
    seat->PlaceStake(*seat->MainHand, denominations, *seat->PlayerAvatar);
    // Keeps the routine running while the new chips fly, so that no betting button acts on the
    // seat until then.
    co_await Seconds(Chip::FlightTime);
}

Routine Betting::AutoRepeat() {
    co_await Seconds(0.4f);
    // Read after the pause, so a setting switched off in the meantime still counts.
    if (SaveSystem::Instance->AutoRepeatBet) RepeatBet();
}

void Betting::AllInChip() {
    Player* seat = SeatThatMayBet();
    if (!seat) return;
    const int64_t room = MaxBet() - StakeOf(*seat);
    if (room <= 0) return RefuseOverMaximum(!seat->Bot);
    // Asking for 1 refuses only an empty balance, since any smaller sum than the room is a valid
    // all-in.
    if (!CanAfford(*seat, 1)) return;
    // With a maximum of 500 and 200 staked, the room is 300: a balance of 1,000 adds 300, and one
    // of 120 adds all 120.
    const int64_t amount = std::min(seat->GetPlayersBalance(), room);
    seat->PlaceStake(*seat->MainHand, GameUtil::GetListOfChipsIndexModCal(amount), *seat->PlayerAvatar);
}

void Betting::DaelBtn(bool ignore) {
    Player* seat = SeatThatMayBet(ignore ? Lock::Ignore : Lock::Respect);
    if (!seat) return;
    if (StakeOf(*seat) < MinBet()) {
        Toast(Format(Translate("PopUp.MinBet"), GameUtil::IntToTextShortCut(MinBet())));
        return Get<SpecialOffersManager>()->GoldenPackSpawn(OfferDelay);
    }
    // The next seat bets at once, and must not be dealt for by the second half of a double tap.
    WaitForAnimation::LockFor(DoubleTapLock);
    seat->HighLightPlayer(false);
    // The stake is remembered for RepeatBet, and the seat marked as done, before the dealer is
    // told, because that call moves the round on.
    seat->SetListForRepeatBet();
    seat->MadeDeal = true;
    seat->AddBetToMissions();
    Get<Dealer>()->PlayerPressedDeal();
    Get<Tutorial>()->Report(Tutorial::Moment::Deal);
}

}  // namespace Game
