/*
 * Plays a bot's seat by calling the same Betting methods that serve the human. The dealer calls
 * BotSetBet and BotTurn when the seat's turn comes, and each hands a routine with human-like
 * pauses to the seat's DuringTurn.
 */
#include "game/table/BotController.h"

#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {

Player& BotController::PlayerScript() const {
    return *Get<Player>();
}

Betting& BotController::BettingScript() const {
    return *PlayerScript().DealerScript->Get<Betting>();
}

void BotController::BotSetBet() {
    PlayerScript().DuringTurn(PlaceBet());
}

Routine BotController::PlaceBet() {
    co_await Seconds(Chance().Between(0.8f, 1.8f));
    // A bot whose chips equal its bet still plays; with fewer it leaves its chair and no bet is
    // closed.
    if (PlayerScript().PlayerChips < Bot->BetAmount) {
        co_await Leave();
        co_return;
    }

    const std::vector<int> chips = GameUtil::GetListOfChipsIndexModCal(Bot->BetAmount);
    for (const int index : chips) {
        BettingScript().BetChip(index);
        co_await Seconds(GameEconomy::BotReactionTimeMin / 2);
    }
    // True for the bot's first bet only, as the counter is never reset.
    if (BetCountForEmoji++ == 0) Get<Emoji>()->React(Emoji::State::afterFirstBet);
    co_await Seconds(GameEconomy::BotReactionTimeMin);
    BettingScript().DaelBtn(true);
}

Routine BotController::Leave() {
    Get<Emoji>()->BotTapSmile(Emoji::State::leavingTable);
    Get<Emoji>()->React(Emoji::State::leavingTable);
    PlayerScript().OthersReact(Emoji::State::leavingTable);
    co_await Seconds(0.2f);
    PlayerScript().LeaveChairBtn();
}

void BotController::BotTurn() {
    PlayerScript().DuringTurn(Decide());
}

Routine BotController::Decide() {
    // The limit itself still hits: with 16, a total of 16 draws and 17 stands. One call makes one
    // decision.
    const bool hits = PlayerScript().MainHand->ValueOfCards.Total <= Bot->PlayingIfCardsPointsLessThan;
    co_await Seconds(Chance().Between(1.5f, 3));
    hits ? BettingScript().HitBtn() : BettingScript().PrivateStandBtn();
}

void BotController::QuibbStyleEmoji() {
    constexpr int first = 5, last = 9;
    ++WinCounterForEmoji;
    // The fifth to the ninth call react; from the tenth on the bot stays quiet.
    if (WinCounterForEmoji >= first && WinCounterForEmoji <= last) Get<Emoji>()->React(Emoji::State::quibbStyle);
}

}  // namespace Game
