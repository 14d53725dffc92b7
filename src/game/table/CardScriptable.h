#pragma once

#include "game/Prelude.h"

namespace Game {

inline constexpr int CardsInDeck = 52;

/// One card back for each table.
struct CardBacks {
    Sprite BackCardImgLondonBlue, BackCardImgMonteCarloRed, BackCardImgLasVegasLightBlue;
    Sprite BackCardImgRenoOrange, BackCardImgSingapurePurple, BackCardImgMacauGreen;

    /// The back at the table being played; none if that is no table.
    Sprite GetBackCardSprite() const;
};

/// One card of the deck.
struct CardScriptable : CardBacks {
    static constexpr int Ace = 11;
    enum Suit { Hearts, Diamonds, Spades, Clubs };

    Sprite CardImage;
    /// 2 to 10, 10 for a court card, 11 for the ace.
    int ValueOfCard = 0;
    int TypeOfCard = Hearts;
    std::string RankOfCard;
};

}  // namespace Game
