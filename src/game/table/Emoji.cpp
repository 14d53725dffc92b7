/*
 * Runs a seat's emoji, whose two sources meet in SmileBtn. Without a BotController the profile
 * button opens the bubble; with one it toggles the mute, and game events reach React, which waits,
 * rolls and looks the event up in a rule table. ShowSmile holds the busy flag while a picture is
 * up, so requests made meanwhile are dropped, not queued.
 */
#include "game/table/Emoji.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/table/BotController.h"

namespace Game {

void Emoji::OnStart() {
    if (!Get<BotController>()) {
        BotActiveDeactiveImage->Tint.a = 0;
        return ProfileBtn->OnClick.Add(this, &Emoji::OpenCloseEmojiBubble);
    }
    ProfileBtn->OnClick.Add(this, [this] { Start(SilentBotBtn()); });
    BotActiveDeactiveImage->Sprite = ListOfActiveDeactive[0];
    BotActiveDeactiveImage->Fade(1, 0.2f);
}

void Emoji::OpenCloseEmojiBubble() {
    bubbleOpen = !bubbleOpen;
    // A closing tween still under way would otherwise work against the reopening.
    EmojiContainer->KillTweens();
    if (bubbleOpen) {
        Owner().SetAsLastSibling();
        EmojiContainer->SetActive(true);
        EmojiContainer->ScaleTo(1, 0.2f).Ease(OutBack);
    } else {
        EmojiContainer->ScaleTo(0, 0.2f).Ease(InBack).Then(this, [this] { EmojiContainer->SetActive(false); });
    }
}

void Emoji::SmileBtn(int index) {
    if (busy || BotMute) return;
    if (bubbleOpen) OpenCloseEmojiBubble();
    Start(ShowSmile(index));
}

Routine Emoji::ShowSmile(int index) {
    busy = true;
    SmileImage->SetInteger("Index", index);
    co_await ActivatedSmileHolder->ScaleTo(1, 0.2f);
    co_await Seconds(AnimTime);
    co_await ActivatedSmileHolder->ScaleTo(0, 0.2f);
    busy = false;
}

Routine Emoji::SilentBotBtn() {
    // The mute counts from here, before the picture changes. A reaction already waiting is stopped
    // too, since SmileBtn checks the flag after the pause. The picture is swapped while scaled to
    // zero.
    BotMute = !BotMute;
    co_await BotActiveDeactiveImage->Owner().ScaleTo(0, 0.15f);
    BotActiveDeactiveImage->Sprite = ListOfActiveDeactive[BotMute];
    BotActiveDeactiveImage->Owner().ScaleTo(1, 0.15f);
}

void Emoji::React(State state, float soonest, float latest) {
    if (Get<BotController>()) Start(BotTapSmileAfterTime(Chance().Between(soonest, latest), state));
}

Routine Emoji::BotTapSmileAfterTime(float waitTime, State stateOfBotSmile) {
    co_await Seconds(waitTime);
    BotTapSmile(stateOfBotSmile);
}

void Emoji::BotTapSmile(State state) {
    // React checked this before the pause, and the seat may have changed since.
    const BotController* controller = Get<BotController>();
    if (!controller) return;
    if (const auto smile = Reaction(*controller->Bot, state, static_cast<int>(Chance().Below(100)))) SmileBtn(*smile);
}

std::optional<Emoji::Smile> Emoji::Reaction(const BotScriptable& bot, State state, int roll) {
    struct Rule {
        State event;
        bool applies;
        int from, to;
        Smile smile;
    };
    using enum State;
    // The first match wins and both bounds are inclusive, so 0 to 5 is six chances in a hundred.
    // AlwaysAfterBust covers the whole range and must stay ahead of the other bust rules. Without
    // it, a bust with Sex set gives Astonished on 3, Crying on 12, Angry on 95 and nothing on 50.
    const Rule rules[] = {
        {otherPlayerWin, true, 0, 0, ThumbsUp},
        {bust, bot.AlwaysAfterBust, 0, 99, Crying},
        {bust, bot.Sex, 0, 5, Astonished},
        {bust, bot.Sex, 6, 15, Crying},
        {bust, !bot.Sex, 0, 10, Angry},
        {bust, true, 90, 99, Angry},
        {blackjack, !bot.Sex, 0, 15, Astonished},
        {push, true, 0, 5, Unimpressed},
        {push, true, 6, 10, Astonished},
        {pushBlackjack, true, 0, 50, Angry},
        {otherPlayerBlackjack, true, 0, 5, ThumbsUp},
        {newPlayerAtTable, true, 0, 5, Waving},
        {leavingTable, true, 0, 1, Waving},
        {quibbStyle, true, 0, 99, Waving},
        {afterFirstBet, bot.AfterFirstBet, 0, 99, Cool},
    };
    if (bot.DontUseEmoji) return {};
    for (const Rule& rule : rules) {
        if (rule.event == state && rule.applies && roll >= rule.from && roll <= rule.to) return rule.smile;
    }
    return {};
}

}  // namespace Game
