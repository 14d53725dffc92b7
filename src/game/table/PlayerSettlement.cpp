/*
 * Turns the dealer's final value into results, shows them, pays them and reports them to missions,
 * achievements and analytics. Decide fixes a hand's outcome, ShowResults puts up its label, and
 * Settle moves its chips once the label has had its time. A seat that cashes out may settle a hand
 * sooner, and the Settled flag then makes the later call do nothing. Both Count overloads drop
 * bots and seats that have left the table, so their callers need no such test.
 */
#include "engine/ui/ParticleSystem.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/services/Analytics.h"
#include "game/shell/SoundManager.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/BotController.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {
namespace {

std::string GetNameOfTable() {
    return GameUtil::GetIdOfTable(SaveSystem::Instance->Table);
}

}  // namespace

void Player::Decide(HandValue dealer) {
    for (SeatHand* each : Hands()) {
        // A hand that already has a result, such as a surrendered one, keeps it whatever the
        // dealer holds.
        if (each->State.Result == Outcome::Undecided) each->State.Result = Compare(each->ValueOfCards, dealer);
    }
}

void Player::ShowResults(HandValue dealer) {
    for (SeatHand* each : Hands()) {
        // A bust hand gets neither a label nor a settlement from here.
        if (each->State.Bust) continue;
        each->Highlight(true);
        switch (each->State.Result) {
            case Outcome::Won: Win(*each); break;
            case Outcome::Pushed: Push(*each, dealer); break;
            default: Lose(*each); break;
        }
        After(ResultLabel::ShowTime, [this, each] { Settle(*each); });
    }
    CheckIfInsuranceBet(dealer);
}

void Player::Win(SeatHand& which) {
    OthersReact(Emoji::State::otherPlayerWin);
    if (Bot) Get<BotController>()->QuibbStyleEmoji();
    WinState = 1;
    WinForInterstitialAd = true;

    const bool blackjack = which.ValueOfCards.IsBlackjack();
    which.Label->Show(blackjack ? ResultLabel::Result::Blackjack : ResultLabel::Result::Win,
                      which.ListOfPlayerCards.size());
}

void Player::Push(SeatHand& which, HandValue dealer) {
    if (dealer.IsBlackjack()) Get<Emoji>()->BotTapSmile(Emoji::State::pushBlackjack);
    Get<Emoji>()->BotTapSmile(Emoji::State::push);
    which.Label->Show(ResultLabel::Result::Push, which.ListOfPlayerCards.size());
}

void Player::Lose(SeatHand& which) {
    if (which.ValueOfCards.Total == HandValue::Best) Count(AchievementCounts{.loseWhileHave21 = 1});
    which.Label->Show(ResultLabel::Result::Lose, which.ListOfPlayerCards.size());
}

// The profit alone, without the stake: an ordinary win on 100 gives 100. A blackjack goes by a
// payout that a bot brings with it and a human seat takes from the dealer's rules. It reads the
// chips on the hand, so it must be asked before they are moved.
int64_t Player::Winnings(const SeatHand& which) const {
    const int64_t stake = Worth(which.ListOfCurrentlyBetChip);
    if (!which.ValueOfCards.IsBlackjack()) return stake;
    return GameUtil::BlackjackWinnings(
        stake, Bot ? Get<BotController>()->Bot->BlackjackPayout : DealerScript->Rules().BlackjackPayout());
}

void Player::Settle(SeatHand& which) {
    const Outcome result = which.State.Result;
    // These tests keep chips from moving twice. SurrenderHalf has already divided a surrendered
    // stake, the label's timer or AddChipsToBalance may have settled the hand before, and
    // LeaveTable has paid a seat that left.
    if (result == Outcome::Undecided || result == Outcome::Surrendered || which.State.Settled || leftTable) return;
    which.State.Settled = true;

    // Read up front, because a loss empties the stake below and the analytics at the end still
    // need the amount.
    const int64_t stake = Worth(which.ListOfCurrentlyBetChip);
    const bool blackjack = which.ValueOfCards.IsBlackjack();
    SoundManager& sound = *SoundManager::Instance;
    int64_t profit = 0;

    if (result == Outcome::Won) {
        profit = Winnings(which);
        UpdateProfit(updateProfitType::Win, profit);
        DealerScript->GiveMeMoney(GameUtil::GetListOfChipsIndexModCal(profit), *this, which);
        Count(MissionCounts{.win = stake, .blackjack = blackjack});
        AchievementsWinAfterDoubleDown(which);
        AchievementWinInRow19_20_21(which.ValueOfCards.Total);
        AchievementWinAtAllTable();
        if (!Bot && blackjack) {
            AchievementsBlackjack(which.ListOfPlayerCards);
            sound.BlackjackCard();
            sound.BlackjackVoice();
            which.Sparks->Play();
        } else if (!Bot) {
            sound.Win();
        }
    } else if (result == Outcome::Pushed) {
        // A blackjack counts for the missions even when it only ties, but no win is reported.
        Count(MissionCounts{.blackjack = blackjack});
        if (!Bot) sound.Push();
    } else {
        profit = -stake;
        UpdateProfit(updateProfitType::Lose, stake);
        AddToPiggyBank(stake);
        // The stake is emptied as its chips leave, or CashOut would gather the same chips again as
        // forfeited.
        Start(LoseStake(std::exchange(which.ListOfCurrentlyBetChip, {})));
        AchievementsLoseAfterDoubleDown(which);
    }
    // The profit carries its sign: a lost stake of 100 reports -100, and a push reports 0.
    if (!Bot) Analytics::GameRound(GetNameOfTable(), stake, result == Outcome::Won, profit);
}

void Player::CheckIfInsuranceBet(HandValue dealer) {
    if (ListOfCurrentlyBetChipInsurance.empty()) return;
    // Stays set while the chips wait to fly, so that CashOut and ChipsOwed still pay the insurance
    // if the seat goes first.
    insuranceWon = dealer.IsBlackjack();
    if (insuranceWon) DealerScript->GiveMeMoneyInsurance(*this);
    Start(insuranceWon ? AddChipToBalanceInsuranceAfterTime() : MoveChipsToPosInsuranceAfterTime());
}

void Player::UpdateProfit(updateProfitType type, int64_t amount) {
    // The amount comes in positive for a loss as well, and the type alone decides the sign.
    PlayerProfit += type == updateProfitType::Win ? amount : -amount;
}

void Player::AddToPiggyBank(int64_t stake) {
    if (Bot) return;
    SaveSystem& save = *SaveSystem::Instance;
    const int64_t cap = GameUtil::GetPiggyCap(save.VipPoints);
    // The sum is cut to the cap before it is narrowed to 32 bits. With a cap of 1000, 950 + 100
    // makes 1050, and 1000 is kept.
    save.PiggyCollectedAmount = static_cast<int32_t>(std::min(save.PiggyCollectedAmount + stake, cap));
    save.Save();
}

void Player::Count(const MissionCounts& counts) const {
    if (!Bot && !leftTable) DealerScript->Get<Missions>()->MissionCounterPlusOne(counts);
}

void Player::Count(const AchievementCounts& counts) const {
    if (!Bot && !leftTable) DealerScript->Get<AchievementsManager>()->AddToAchievements(counts);
}

void Player::AddBetToMissions() const {
    Count(MissionCounts{.bet = Worth(MainHand->ListOfCurrentlyBetChip)});
}

void Player::AddSplitToMissionAndAchievements() const {
    Count(MissionCounts{.split = 1});
    Count(AchievementCounts{.splitCards = 1});
}

void Player::AddSurrenderToMission() const {
    Count(MissionCounts{.surrender = 1});
}

void Player::AddDoubleDownToMission() const {
    Count(MissionCounts{.doubleDown = 1});
}

void Player::AchievementsBlackjack(const Cards& cards) const {
    Count(AchievementCounts{.blackjackXtimes = 1});
    AchievementsBlackjackWithSameColor(*cards.at(0), *cards.at(1));
}

void Player::AchievementsBlackjackWithSameColor(const Card& first, const Card& second) const {
    const int suit = first.TypeOfCard;
    // The cards must share a suit, not just a colour: a heart with a diamond counts for nothing.
    // At most one of the four comparisons below can hold.
    if (suit != second.TypeOfCard) return;
    Count(AchievementCounts{.blackjackHearth = suit == CardScriptable::Hearts,
                            .blackjackClubs = suit == CardScriptable::Clubs,
                            .blackjackDiamonds = suit == CardScriptable::Diamonds,
                            .blackjackSpades = suit == CardScriptable::Spades});
}

void Player::AchievementsWinAfterDoubleDown(const SeatHand& which) const {
    if (which.State.DoubleDown) Count(AchievementCounts{.winAfterDouble = 1});
}

void Player::AchievementsLoseAfterDoubleDown(const SeatHand& which) const {
    if (which.State.DoubleDown) Count(AchievementCounts{.loseAfterDouble = 1});
}

void Player::AchievementWinInRow19_20_21(int valueOfCards) const {
    if (Bot) return;
    constexpr std::array wanted{19, 20, 21};
    auto& row = SaveSystem::Instance->AH_ListOfWinsInRow;
    const auto step = std::ranges::find(wanted, valueOfCards);
    // A total fits only if the places before its own are already filled. After a 19 the row is 19,
    // 0, 0. A 20 then makes it 19, 20, 0, but a 21 finds 0 where the 20 belongs, and the whole row
    // goes back to 0.
    if (step != wanted.end() && std::equal(wanted.begin(), step, row.begin())) {
        row[step - wanted.begin()] = valueOfCards;
    } else {
        std::ranges::fill(row, 0);
    }
    SaveSystem::Instance->Save();
    if (std::ranges::equal(row, wanted)) Count(AchievementCounts{.winHandsInRow19_20_21 = 1});
}

void Player::AchievementWinAtAllTable() const {
    if (Bot) return;
    SaveSystem& save = *SaveSystem::Instance;
    auto& won = save.AH_ListOfWinAtAllTabel;
    // A table number outside the list marks nothing, and the marks made so far are still counted
    // below.
    if (save.Table >= 0 && save.Table < std::ssize(won)) won[save.Table] = true;
    save.Save();
    if (std::ranges::count(won, false) == 0) Count(AchievementCounts{.winAtAllTable = 1});
}

}  // namespace Game
