#pragma once

#include "game/table/BotScriptable.h"

namespace Game {

/// A seat's emoji. The human picks them from a bubble; a bot reacts by chance, until it is muted.
class Emoji : public Component {
public:
    enum class State {
        otherPlayerWin,
        bust,
        blackjack,
        push,
        pushBlackjack,
        otherPlayerBlackjack,
        newPlayerAtTable,
        leavingTable,
        quibbStyle,
        afterFirstBet
    };

    /// The pictures, by their number in the animator.
    enum Smile { Happy, Laughing, Astonished, Cool, InLove, Unimpressed, Angry, Crying, ThumbsUp, Waving, SmileCount };

    Ref<Object> EmojiContainer;
    Ref<Button> ProfileBtn;
    Ref<Image> BotActiveDeactiveImage;
    /// Not muted, muted.
    std::array<Sprite, 2> ListOfActiveDeactive;
    Ref<Object> ActivatedSmileHolder;
    Ref<Animator> SmileImage;

    void SmileBtn(int index);
    /// Nothing happens on a human's seat.
    void BotTapSmile(State state);
    Routine BotTapSmileAfterTime(float waitTime, State stateOfBotSmile);
    /// BotTapSmile after a human-looking pause.
    void React(State state, float soonest = 0.5f, float latest = 1);

    /// What `bot` shows for an event, given a roll of 0 to 99.
    static std::optional<Smile> Reaction(const BotScriptable& bot, State state, int roll);

    void OnStart() override;

private:
    static constexpr float AnimTime = 1.5f;

    void OpenCloseEmojiBubble();
    Routine SilentBotBtn();
    Routine ShowSmile(int index);

    bool BotMute = false, busy = false, bubbleOpen = false;
};

}  // namespace Game
