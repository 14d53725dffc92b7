#pragma once

#include "game/Prelude.h"

namespace Game {

/// A bot's profile.
struct BotScriptable {
    enum class TableEnum { Low, Mid, High };
    enum class VipEnum { Bronze, Silver, Gold, Platinum, Diamond, RedDiamond };

    /// Never shown: a seated bot makes up a nickname.
    std::string Name;
    Sprite Avatar;
    /// Chooses between two temperaments in its emoji.
    bool Sex = false;
    TableEnum Table = TableEnum::Low;
    int64_t BetAmount = 0;
    int64_t ChipsMin = 0, ChipsMax = 0;
    VipEnum Vip = VipEnum::Bronze;
    /// Such a bot, too, plays by its threshold.
    bool PlayingAccordingStrategyTab = false;
    /// It hits up to and including this total.
    int PlayingIfCardsPointsLessThan = 0;
    float BlackjackPayout = 1.5f;
    bool AlwaysAfterBust = false, AfterFirstBet = false, DontUseEmoji = false, QuibbStyle = false;
};

}  // namespace Game
