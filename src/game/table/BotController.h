#pragma once

#include "game/table/BotScriptable.h"

namespace Game {

class Betting;
class Player;

/// Plays a bot's seat with the human's buttons. All it does is a step of its own turn,
/// so it can never press one for another seat.
class BotController : public Component {
public:
    explicit BotController(const BotScriptable& profile) : Bot(&profile) {}

    const BotScriptable* Bot;

    void BotSetBet();
    void BotTurn();
    /// Counts a win or a 21; a run of them makes the bot show off.
    void QuibbStyleEmoji();

private:
    Player& PlayerScript() const;
    Betting& BettingScript() const;
    Routine PlaceBet();
    Routine Leave();
    Routine Decide();

    int BetCountForEmoji = 0, WinCounterForEmoji = 0;
};

}  // namespace Game
