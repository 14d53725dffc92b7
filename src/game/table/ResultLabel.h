#pragma once

#include "engine/text/Font.h"
#include "game/Prelude.h"

namespace Game {

/// The flag laid across a finished hand. It is a child of the hand's card holder.
class ResultLabel : public Component {
public:
    /// From Show until the flag is fully in, which is when the chips move.
    static constexpr float ShowTime = 0.7f;

    enum class Result { Bust, Lose, Push, Win, Blackjack };

    Ref<Image> BustImage;
    Ref<Text> BustText;
    Sprite LoseFlag, BustFlag, PushFlag, WinFlag, BlackjackFlag;
    Font BustLoseFont, PushFont, WinFont;

    void Show(Result result, size_t cardCount);
    void Hide();
};

}  // namespace Game
