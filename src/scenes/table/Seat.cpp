/*
 * Builds one seat as a template: bet spot, name plate, two hands, chips, avatar and emoji bubble.
 * SeatTemplate adds the Player component first, and the helpers store on it, or on the SeatHand,
 * ResultLabel and Emoji components they add, each piece that has to change during play. Much of it
 * starts transparent, scaled to nothing or inactive, and waits for those components to show it.
 * Siblings added later lie in front, so the order of the calls is also the drawing order.
 */
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "game/state/GameEconomy.h"
#include "game/table/Player.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

// From the centre of the bet spot.
constexpr float CardsY = 164, PlateY = -150;
constexpr Vec2 AvatarAt{-120, PlateY}, InsuranceAt{-170, 6}, StakeAt{0, -76};

constexpr int EmojiFrames = 12;

// Frames count from 0 to EmojiFrames - 1. Frame 0 also serves as the still picture of the smile in
// the bubble.
Sprite EmojiFrame(int smile, int frame) {
    return Sprite(fmt::format("emoji/{}_{}", smile, frame));
}

SeatHand& AddHand(Object& seat, std::string name) {
    Object& holder = seat.AddChild(std::move(name)).At(0, CardsY);
    SeatHand& hand = holder.Add<SeatHand>();
    hand.NormalFont = Theme::Outlined;
    hand.HighlightedFont = Theme::Golden;

    // Holds the frame and the card count, so both can be treated as one. The result label hangs on
    // the holder instead and is not affected by what happens to this group.
    hand.Dressing = Kit::AddGroup(holder, "Dressing");
    Object& dressing = hand.Dressing->Owner();
    // The frame reaches 92 above the middle of the cards, and this plate, 30 high around 108,
    // starts at 93, just clear of it.
    constexpr Vec2 valueAt{0, 108};
    hand.HighLightFoCards = Kit::AddImage(dressing, "table/hand_frame", {}, {132, 184});
    hand.CardCountBackground = Kit::AddImage(dressing, "kit/rounded", valueAt, {132, 30});
    hand.CardCountBackground->Tint = Theme::Night;
    hand.CardCountText = Kit::AddLabel(dressing, Theme::Golden, 32, valueAt, {120, 36});

    hand.Label = AddResultLabel(holder);
    // Small enough for the flags of two split hands to lie side by side.
    hand.Label->Owner().Scale = {0.88f, 0.88f};
    // As a child of the label the sparks share its scale: their area of 200 by 60 comes to 176 by
    // about 53.
    hand.Sparks = hand.Label->Owner().AddChild("Sparks").Sized(200, 60).Add<ParticleSystem>();
    hand.Sparks->Sprites = {Sprite("kit/spark")};
    hand.Sparks->Colors = {White, Theme::PaleGold, Theme::Gold};
    return hand;
}

void AddBetArea(Object& seat, Player& player) {
    player.BetChipHolderParent = Kit::AddImage(seat, "table/bet_spot");
    player.BetChipHolderParent->Tint.a = 0;
    Object& spot = player.BetChipHolderParent->Owner();
    // Flat and without width at first. The stake's plate is a child of the spot, so it stays
    // invisible as well until the spot is scaled up.
    spot.Scale = {0, 0.3f};

    Object& plate = Kit::AddImage(spot, "kit/pill", StakeAt, {160, 42}).Owner();
    player.BetChipsText = Kit::AddLabel(plate, Theme::Outlined, 32, {}, {148, 36}).SetTerm("Game.NextRound");
    player.BetChipsText->Tint.a = 0;

    // Put on the seat and not on the spot, so the spot's scale does not touch it. Its own group
    // keeps it transparent at first.
    player.LeaveBtn = Kit::AddRoundButton(seat, "LeaveChair", Kit::Hue::Red, "icons/close", {}, Theme::SmallestControl);
    player.LeaveBtn->Owner().Add<CanvasGroup>().Alpha = 0;
    player.LeaveBtn->OnClick.Add(&player, &Player::LeaveChairBtn);
}

void AddNamePlate(Object& seat, Player& player) {
    Object& plate = Kit::AddImage(seat, "table/plate", {26, PlateY}, {316, 88}).Owner();
    player.ChipBalanceGO = plate;
    player.PlayerNameText = Kit::AddLabel(plate, Theme::Quiet, 28, {26, 18}, {216, 32});
    player.PlayerNameText->Style.truncates = true;
    player.ChipsAtTableText = Kit::AddLabel(plate, Theme::Plain, 34, {32, -16}, {160, 38});
    player.chipInBalanceHighlighted = Kit::AddImage(plate, "icons/chip", {-68, -16}, {34, 34});
    player.ChipsAtTableText->Tint = Player::IdleBalance;
    player.chipInBalanceHighlighted->Owner().SetActive(false);
}

void AddAvatar(Object& seat, Player& player) {
    Object& avatar = seat.AddChild({}).At(AvatarAt.x, AvatarAt.y).Sized(120, 120);
    player.PlayerAvatar = avatar;
    player.ActualAvatar = Kit::AddImage(avatar, "", {}, {102, 102});
    // Drawn after the picture, so the frame covers the edge of the 102-wide portrait; the timer
    // and the VIP badge come in front of both.
    Kit::AddImage(avatar, "table/avatar_frame");
    player.FrameImgHighLight = Kit::AddImage(avatar, "table/avatar_timer");
    player.FrameImgHighLight->Tint = Color::Hex(0xb6ff3c).WithAlpha(0);
    player.FrameImgHighLight->FillMethod = Image::Fill::Clockwise;

    player.VipImage = Kit::AddImage(avatar, "", {-46, -34}, {54, 54});
    // Entry n holds the badge of level n, so the list can be indexed by level.
    for (int level = 0; level < GameEconomy::VipLevelCount; ++level) {
        player.ListOfVipImage.emplace_back(fmt::format("vip/{}", level));
    }
}

/// Two rows of smiles, in a bubble that grows out of the avatar.
Object& AddEmojiBubble(Object& parent, Emoji& emoji) {
    // The layout expects an even SmileCount whose half is odd. Ten smiles would give five columns
    // at -192, -96, 0, 96 and 192. With an even half the integer division would shift the rows
    // half a cell to the left.
    constexpr int columns = Emoji::SmileCount / 2;
    constexpr float cell = 96;
    Object& bubble = Kit::AddImage(parent, "table/bubble", {0, 72}, {columns * cell + 44, 2 * cell + 44}).Owner();
    // Scaling works from the pivot, so the bubble grows upwards from its lower edge, where the
    // tail is.
    bubble.Pivot = Anchor::Bottom;
    bubble.Scale = {};
    bubble.Add<TouchTarget>();
    bubble.SetActive(false);
    Kit::AddImage(bubble, "table/bubble_tail", {0, -3}).Owner().Anchored(Anchor::Bottom);

    for (int smile = 0; smile < Emoji::SmileCount; ++smile) {
        const Vec2 at = Vec2{static_cast<float>(smile % columns - columns / 2), smile < columns ? 0.5f : -0.5f} * cell;
        Object& choice = Kit::AddImage(bubble, EmojiFrame(smile, 0).Name(), at, {cell, cell}).Owner();
        Kit::MakeButton(choice, fmt::format("Emoji{}", smile)).OnClick.Add(&emoji, [&emoji, smile] {
            emoji.SmileBtn(smile);
        });
    }
    return bubble;
}

void AddEmoji(Object& seat, Object& avatar) {
    Emoji& emoji = seat.Add<Emoji>();
    emoji.ProfileBtn = Kit::MakeButton(avatar, "Avatar");
    emoji.ProfileBtn->ShowsState = false;
    emoji.BotActiveDeactiveImage = Kit::AddImage(avatar, "", {-46, 40}, {40, 40});
    emoji.BotActiveDeactiveImage->Tint.a = 0;
    // Speech is entry 0 and muted entry 1; the order matters to whatever picks from the list.
    emoji.ListOfActiveDeactive = {Sprite("icons/speech"), Sprite("icons/muted")};

    Object& shown = Kit::AddImage(avatar, "", {0, 4}, {156, 156}).Owner();
    shown.Scale = {};
    emoji.ActivatedSmileHolder = shown;
    emoji.SmileImage = shown.Add<Animator>();
    for (int smile = 0; smile < Emoji::SmileCount; ++smile) {
        // One clip for each smile, carrying its number. The reference is used only within this
        // pass, because the next emplace_back may move the clips.
        Animator::Clip& clip = emoji.SmileImage->Clips.emplace_back(Animator::Clip{"Index", smile, {}});
        for (int frame = 0; frame < EmojiFrames; ++frame) clip.frames.push_back(EmojiFrame(smile, frame));
    }
    emoji.EmojiContainer = AddEmojiBubble(avatar, emoji);
}

}  // namespace

ResultLabel& AddResultLabel(Object& holder) {
    Image& flag = Kit::AddImage(holder, "table/flag_win", {0, -34});
    ResultLabel& label = flag.Owner().Add<ResultLabel>();
    label.BustImage = flag;
    label.BustText = Kit::AddLabel(flag.Owner(), Theme::Outlined, 44, {}, {160, 52});
    // The word sits on the flag's face, which is a little above the centre of its picture.
    label.BustText->Owner().Pivot.y = 0.36f;
    // Flag and word both start transparent, so the winning flag used to create the image is not
    // seen before a result is set.
    label.BustImage->Tint.a = label.BustText->Tint.a = 0;

    label.LoseFlag = Sprite("table/flag_lose");
    label.BustFlag = Sprite("table/flag_bust");
    label.PushFlag = Sprite("table/flag_push");
    label.WinFlag = Sprite("table/flag_win");
    label.BlackjackFlag = Sprite("table/flag_blackjack");
    label.BustLoseFont = label.PushFont = Theme::Outlined;
    label.WinFont = Theme::Golden;
    return label;
}

void SeatTemplate(Object& seat) {
    seat.Name = "Player";
    seat.Add<CanvasGroup>().Alpha = 0;
    Player& player = seat.Add<Player>();
    player.NormalFontPlayersChips = Theme::Outlined;
    player.HighlightedFontPlayersChips = Theme::Golden;
    player.NormalFontPlayersName = Theme::Quiet;
    player.HighlightedFontPlayersName = Theme::Plain;

    AddBetArea(seat, player);
    AddNamePlate(seat, player);
    player.InsuranceBetHolder = seat.AddChild("Insurance").At(InsuranceAt.x, InsuranceAt.y);

    // Both hands are made at the same place. Only the feet of their chips differ: the split hand's
    // stake stands 80 to the right of the main one, and its winnings 65.
    player.MainHand = AddHand(seat, "MainHand");
    player.MainHand->StakeFoot = {0, Chip::Thickness};
    player.MainHand->WinningsFoot = {65, 50};
    player.SplitHand = AddHand(seat, "SplitHand");
    player.SplitHand->StakeFoot = {80, Chip::Thickness};
    player.SplitHand->WinningsFoot = {130, 50};

    player.BetChipsHolder = seat.AddChild("Chips").At(0, -8);
    AddAvatar(seat, player);
    // Needs PlayerAvatar, which AddAvatar has just set; the button, the smile and the bubble all
    // become children of the avatar.
    AddEmoji(seat, *player.PlayerAvatar);
}

}  // namespace Scenes
