/*
 * Runs one wheel of the lucky wheel strip: its prize labels, tint, size, lights, and the show that
 * follows a win. WinPopup starts that show, its chained tweens lead to HideWinPopup, and the show
 * ends after the picture has flown to the profile icon and the manager has been told. Payment is
 * separate: PayOut changes the save and ShowPayOut refreshes the displays, and neither is called
 * from the animation. The lights follow request flags, which OnUpdate turns into pattern changes.
 */
#include "game/progression/LuckyWheel.h"

#include "engine/motion/Sequence.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/progression/Tutorial.h"
#include "game/services/Analytics.h"
#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/WheelLights.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {
namespace {

constexpr float TintSeconds = 0.4f;
constexpr Color Inactive{0.6666667f, 0.6666667f, 0.6666667f, 1};

/// Where the prize picture rises to before it drops into place, in canvas units from the screen's middle.
constexpr float PrizeRiseY = 2.5f * 108;
constexpr float TextShownY = 172, TextHiddenY = 272, Text2ShownY = -127, Text2HiddenY = -227;
constexpr float ArrowRestX = 315, ArrowOutX = 450, ArrowAwayX = 700;
constexpr float LetterGap = 0.02f;

using Segments = std::array<int, 8>;
// Each entry maps a segment to an index in ListOfWiningsChipsImages: segment 2 of the bronze wheel
// shows picture 5. The highest index is 15, on the gold wheel, so the list needs 16 pictures to
// serve all three.
constexpr Segments BronzePictures{7, 2, 5, 1, 6, 3, 4, 0};
constexpr Segments SilverPictures{9, 4, 7, 3, 12, 5, 6, 1};
constexpr Segments GoldPictures{14, 8, 11, 7, 13, 9, 10, 15};

// Filled by position in ApplyPattern, so the field order matters: {0, 1, 0} means speed 0, a delay
// of 1 between animations and no start delay.
struct Blink {
    float speedOfAnim, delayBetweenAnimations, startDelay;
};

}  // namespace

const GameEconomy::PerSegment<int64_t>& LuckyWheel::Amounts() const {
    switch (Type()) {
        case Kind::Bronze: return GameEconomy::ListOfWinAmountBronzeWheel;
        case Kind::Silver: return GameEconomy::ListOfWinAmountSilverWheel;
        // Gold leaves the switch for the last return, so there is a table to return on every path.
        case Kind::Gold: break;
    }
    return GameEconomy::ListOfWinAmountGoldWheel;
}

const GameEconomy::PerSegment<float>& LuckyWheel::Chances() const {
    switch (Type()) {
        case Kind::Bronze: return GameEconomy::ListOfWinningChanceWheelBronze;
        case Kind::Silver: return GameEconomy::ListOfWinningChanceWheelSilver;
        case Kind::Gold: break;
    }
    return GameEconomy::ListOfWinningChanceWheelGold;
}

// The amount tables hold bare numbers, and this tells their currency: segment 4 is VIP points on
// silver and gold, segment 0 on gold alone, and the rest are chips.
bool LuckyWheel::PaysVip(int segment) const {
    switch (Type()) {
        case Kind::Bronze: return false;
        case Kind::Silver: return segment == 4;
        case Kind::Gold: break;
    }
    return segment == 0 || segment == 4;
}

std::string LuckyWheel::GetWheelName() const {
    if (Bronze) return "Bronze";
    if (Silver) return "Silver";
    if (Gold) return "Gold";
    return "";
}

void LuckyWheel::OnStart() {
    SetWinnings();
}

void LuckyWheel::SetWinnings() {
    const auto& amounts = Amounts();
    // Stops at the shorter of the two lists, so a wheel with fewer labels than amounts is filled
    // as far as it goes.
    for (size_t i = 0; i < ListOfTextPrize.size() && i < amounts.size(); ++i) {
        if (Text* label = ListOfTextPrize[i]->Child(0).Get<Text>()) {
            label->SetLiteral(GameUtil::IntToTextShortCut(amounts[i]));
        }
    }
}

// Null for a segment outside 0 to 7 or a picture that isn't in the list; WinPopup then keeps the
// picture it had.
const Sprite* LuckyWheel::SetSpriteAccordingPrize(int segment) const {
    if (segment < 0 || segment > 7) return nullptr;
    const Segments& pictures = Gold ? GoldPictures : Silver ? SilverPictures : BronzePictures;
    const auto index = static_cast<size_t>(pictures[static_cast<size_t>(segment)]);
    return index < ListOfWiningsChipsImages.size() ? &ListOfWiningsChipsImages[index] : nullptr;
}

void LuckyWheel::SetTextAccordingPrize(bool prizeIsVip) {
    if (YouWon2Text) YouWon2Text->SetTerm(prizeIsVip ? "LuckyWheel.FreeVip" : "LuckyWheel.FreeChips");
}

void LuckyWheel::OnValueChanged() {
    if (!scrollRect) return;
    const Object& view = scrollRect->Owner();
    const float halfWidth = 0.5f * view.Size().x;
    // A view without width would make the division below meaningless, so the scale is left as it
    // is.
    if (halfWidth <= 0) return;
    // Distance from the middle of the view in half widths: 0 at the centre, 1 at either edge, more
    // beyond it. The curve turns it into a blend between the two scales; with m_BorderScale 0.6,
    // m_CenterScale 1 and a curve value of 0.5 the wheel is drawn at 0.8.
    const float d = std::abs((Owner().WorldPosition().x - view.WorldPosition().x) / halfWidth);
    const float s = m_BorderScale + (m_CenterScale - m_BorderScale) * m_ScalingCurve(d);
    Owner().Scale = {s, s};
}

void LuckyWheel::WheelInactiveColorChange(bool active) {
    const Color to = active ? White : Inactive;
    if (Wheel) {
        if (Image* disc = Wheel->Get<Image>()) disc->TintTo(to, TintSeconds);
    }
    if (WheelPointer) WheelPointer->TintTo(to, TintSeconds);
    for (const Ref<Object>& segment : ListOfTextPrize) {
        if (Text* label = segment->Child(0).Get<Text>()) label->TintTo(to, TintSeconds);
    }
}

// Each request applies its pattern once, and clears the others.
void LuckyWheel::OnUpdate() {
    // The plain flags are requests and the "On" flags record what has been applied. When spin is
    // set while idle is already applied, this block is passed over and the next one takes over and
    // clears idle. When both are new in the same update, idle goes first and drops the spin
    // request.
    if (idle && !idleOn) {
        winOn = spin = win = spinOn = false;
        idleOn = true;
        ApplyPattern(Pattern::Idle);
    }
    if (spin && !spinOn) {
        winOn = win = idle = idleOn = false;
        spinOn = true;
        ApplyPattern(Pattern::Spin);
    }
    if (win && !winOn) {
        idle = spin = idleOn = spinOn = false;
        winOn = true;
        ApplyPattern(Pattern::Win);
    }
}

// Acts on the lights directly and leaves the request flags alone. Switching off goes through all
// five lights, whatever the wheel, and skips those that aren't set.
void LuckyWheel::BackgroundLightWheel(bool state) {
    if (state) return ApplyPattern(Pattern::Idle);
    for (WheelLights* light : {BgLight.Get(), SilverLight.Get(), GoldLight.Get(), GoldLight2.Get(), GoldLight3.Get()}) {
        if (light) light->StopAnimation();
    }
}

void LuckyWheel::ApplyPattern(Pattern pattern) {
    const auto set = [](const Ref<WheelLights>& light, Blink blink) {
        if (!light) return;
        // The light is stopped before its timings change and started again after, so the new
        // pattern begins from its own start delay.
        light->StopAnimation();
        light->autoStart = light->playOnce = false;
        light->speedMod = 0.1f;
        light->speedOfAnim = blink.speedOfAnim;
        light->delayBetweenAnimations = blink.delayBetweenAnimations;
        light->startDelay = blink.startDelay;
        light->StartAnimation();
    };
    switch (pattern) {
        case Pattern::Idle:
            set(BgLight, {1, 0, 0});
            if (Silver) set(SilverLight, {0, 1, 0});
            if (Gold) {
                set(GoldLight, {1, 0, 0});
                set(GoldLight2, {0, 1, 0});
                set(GoldLight3, {0, 1, 1});
            }
            break;
        case Pattern::Spin:
            set(BgLight, {0, 0.2f, 0});
            if (Silver) set(SilverLight, {0.7f, 0, 0});
            if (Gold) {
                set(GoldLight, {0.7f, 0, 0});
                set(GoldLight2, {0.7f, 0.7f, 0});
                set(GoldLight3, {0.7f, 0.7f, 0.7f});
            }
            break;
        case Pattern::Win:
            set(BgLight, {0.1f, 0, 0});
            if (Silver) set(SilverLight, {0.1f, 0, 0.1f});
            if (Gold) {
                set(GoldLight, {0, 0.3f, 0});
                set(GoldLight2, {0.2f, 0, 0});
                set(GoldLight3, {0.2f, 0, 0});
            }
            break;
    }
}

Routine LuckyWheel::WinPopupAfetrTimeCoroutine(float time, int indexOfPrize, bool prizeIsVIP) {
    co_await Seconds(time);
    WinPopup(indexOfPrize, prizeIsVIP);
}

// Letter k starts 0.02 * k seconds in, which makes a wave. With 10 letters and 0.7 seconds each,
// the last one starts at 0.18 and ends at 0.88; done is tied to the whole sequence, not to a
// single letter.
void LuckyWheel::PunchLetters(Text& text, float seconds, std::function<void()> done) {
    Sequence letters(text);
    for (size_t k = 0; k < text.CharacterCount(); ++k) {
        letters.Insert(LetterGap * static_cast<float>(k),
                       text.PunchCharacter(k, {0, 30}, seconds, {.vibrato = 0, .elasticity = 1}));
    }
    letters.Whole().Then(this, std::move(done));
}

void LuckyWheel::WinPopup(int indexOfPrize, bool prizeIsVIP) {
    SoundManager::Instance->WheelWin();
    LuckyWheelManager* manager = MenuManager ? MenuManager->Get<LuckyWheelManager>() : nullptr;
    if (manager) manager->OnScrollRectChange();
    // Checked once here because the code below, its tween callbacks and HideWinPopup use these
    // without checking again. The sound and the manager's refresh have already happened by then.
    if (!PrizeImg || !YouWonText || !YouWon2Text || !ArrowLeft || !ArrowRight || !ArrowContainer) return;

    if (const Sprite* picture = SetSpriteAccordingPrize(indexOfPrize)) {
        PrizeImg->Sprite = *picture;
        PrizeImg->SetNativeSize();
    }
    SetTextAccordingPrize(prizeIsVIP);

    // The same objects serve each win, so everything is put back to its starting state first.
    // Tweens are killed before the values are set, or one left from the last show would overwrite
    // them.
    for (Graphic* graphic :
         std::initializer_list<Graphic*>{ArrowLeft.Get(), ArrowRight.Get(), YouWonText.Get(), YouWon2Text.Get()}) {
        graphic->Owner().KillTweens();
        graphic->Tint = White.WithAlpha(0);
    }
    ArrowLeft->Owner().Scale = ArrowRight->Owner().Scale = {0.1f, 0.1f};
    YouWonText->Owner().AnchoredPosition = {0, TextHiddenY};
    YouWon2Text->Owner().AnchoredPosition = {0, Text2HiddenY};
    ArrowLeft->Owner().AnchoredPosition = {-ArrowRestX, 0};
    ArrowRight->Owner().AnchoredPosition = {ArrowRestX, 0};
    ArrowContainer->KillTweens();
    // HideWinPopup leaves the container turned to -180, so it has to be turned back before the
    // next show.
    ArrowContainer->Rotation = 0;
    Object& prize = PrizeImg->Owner();
    prize.KillTweens();
    prize.SetLocalPosition({});
    prize.Scale = {0.1f, 0.1f};
    PrizeImg->Tint = White.WithAlpha(0);
    prize.SetActive(true);

    prize.ScaleTo(0.45f, 0.35f).Ease(Linear);
    PrizeImg->Fade(1, 0.35f);
    // Kept for both moves, so the picture rises and drops along one vertical line.
    const float x = prize.WorldPosition().x;
    prize.WorldMove({x, PrizeRiseY}, 0.35f).Then(this, [this, x] {
        PrizeImg->Owner().WorldMove({x, 0}, 0.45f).Ease(OutBack);
        PrizeImg->Owner().ScaleTo(1, 0.25f).Ease(OutBack);
    });

    for (Image* arrow : {ArrowLeft.Get(), ArrowRight.Get()}) {
        const float side = arrow == ArrowLeft.Get() ? -1.0f : 1.0f;
        // The callback holds a Ref to the arrow's object and tests it, as the object may be gone
        // by the time the first move ends.
        Ref<Object> holder(arrow->Owner());
        arrow->Owner().SetActive(true);
        arrow->Owner().ScaleTo(0.45f, 0.35f).Ease(Linear);
        arrow->Fade(1, 0.35f);
        // Each arrow overshoots and springs back: the left one goes to -450 and returns to -315,
        // the right one mirrors it and takes 0.1 seconds longer to return.
        arrow->Owner().MoveX(side * ArrowOutX, 0.35f).Then(this, [holder, side] {
            if (!holder) return;
            holder->MoveX(side * ArrowRestX, side < 0 ? 0.35f : 0.45f).Ease(OutBack);
            holder->ScaleTo(1, 0.25f).Ease(OutBack);
        });
    }

    YouWonText->Owner().SetActive(true);
    YouWonText->Fade(1, 0.35f).Delay(0.9f);
    // The 0.9 second delay lets the picture finish its 0.35 rise and 0.45 drop first. This text's
    // chain also carries the show onward: slide, letter punch, then HideWinPopup. The second
    // text's chain ends with its own punch, so it must not start the hiding too.
    YouWonText->Owner().MoveY(TextShownY, 0.35f).Delay(0.9f).Ease(OutBack).Then(this, [this, indexOfPrize, prizeIsVIP] {
        PunchLetters(*YouWonText, 0.7f, [this, indexOfPrize, prizeIsVIP] {
            PrizeImg->Owner().PunchScale({0.2f, 0.2f}, 0.4f, {.vibrato = 0, .elasticity = 0.5f});
            Start(HideWinPopup(1, indexOfPrize, prizeIsVIP));
        });
    });
    YouWon2Text->Owner().SetActive(true);
    YouWon2Text->Fade(1, 0.35f).Delay(0.9f);
    YouWon2Text->Owner().MoveY(Text2ShownY, 0.35f).Delay(0.9f).Ease(OutBack).Then(this, [this] {
        PunchLetters(*YouWon2Text, 0.5f, [] {});
    });
}

Routine LuckyWheel::HideWinPopup(float time, int indexOfPrize, bool prizeIsVIP) {
    co_await Seconds(time);
    // Only a request; OnUpdate applies the idle lights and clears the win flags.
    idle = true;

    for (Text* text : {YouWonText.Get(), YouWon2Text.Get()}) {
        Ref<Object> holder(text->Owner());
        text->Fade(0, 0.35f);
        text->Owner()
            .MoveY(text == YouWonText.Get() ? TextHiddenY : Text2HiddenY, 0.35f)
            .Ease(OutBack)
            .Then(this, [holder] {
                if (holder) holder->SetActive(false);
            });
    }
    // The arrows leave only after the half turn, each crossing to the opposite side in local x:
    // the left one goes from -315 to 700.
    ArrowContainer->RotateTo(-180, 0.5f).Then(this, [this] {
        ArrowLeft->Fade(0, 0.3f);
        ArrowRight->Fade(0, 0.3f);
        ArrowRight->Owner().MoveX(-ArrowAwayX, 0.3f).Ease(OutBack);
        ArrowLeft->Owner().MoveX(ArrowAwayX, 0.3f).Ease(OutBack);
    });

    // The strip moves on to the next wheel while the prize flies.
    if (scrollRect && !Gold) scrollRect->ScrollTo(Bronze ? 0.5f : 1, 0.3f).Delay(1);

    // The awaits below set the order: grow, refresh the strip, shrink, fly, land, fade.
    LuckyWheelManager* manager = MenuManager ? MenuManager->Get<LuckyWheelManager>() : nullptr;
    Object& prize = PrizeImg->Owner();
    co_await prize.ScaleTo(1.1f, 0.2f);
    if (!Gold && manager) manager->OnScrollRectChange();
    // The tutorial is told only after a bronze spin, and before the prize has flown to the
    // profile.
    if (Bronze && MenuManager) {
        if (Tutorial* tutorial = MenuManager->Get<Tutorial>()) tutorial->LuckyEndOfSpinning();
    }
    co_await prize.ScaleTo(0.12f, 0.3f);
    const Ref<Object>& icon = prizeIsVIP ? ProfileVipImg : ProfileChipImg;
    // Without an icon the flight is left out, but the landing below is still reported to the
    // manager.
    if (icon) co_await prize.WorldMove(icon->WorldPosition(), 0.5f);
    SoundManager::Instance->ChipMove();
    if (manager) manager->PrizeLanded();
    (void)indexOfPrize;
    co_await PrizeImg->Fade(0, 0.3f);
    prize.SetActive(false);
}

// Works from the kind passed in, not from this wheel's own flags. A segment outside 0 to 7 changes
// no balance, reports nothing and saves nothing.
void LuckyWheel::PayOut(Kind kind, int indexOfPrize, bool prizeIsVip) {
    if (indexOfPrize < 0 || indexOfPrize > 7) return;
    const auto segment = static_cast<size_t>(indexOfPrize);
    const int64_t amount = kind == Kind::Bronze   ? GameEconomy::ListOfWinAmountBronzeWheel[segment]
                           : kind == Kind::Silver ? GameEconomy::ListOfWinAmountSilverWheel[segment]
                                                  : GameEconomy::ListOfWinAmountGoldWheel[segment];
    // The value of Kind is the index here, so the names must stay in its order.
    static constexpr std::array<const char*, 3> names{"Bronze", "Silver", "Gold"};
    SaveSystem& save = *SaveSystem::Instance;
    Analytics::LuckySpin(names[static_cast<size_t>(kind)], prizeIsVip ? "Vip" : "Chips", amount);
    (prizeIsVip ? save.VipPoints : save.ChipsInGame) += amount;
    // Saved at once, so the credit doesn't wait for the show to play out.
    save.Save();
}

// Changes no balance, so it belongs after PayOut. The header refreshes only the currency that was
// won, while each occupied entry in the seat list refreshes both; a null manager leaves everything
// as it is.
void LuckyWheel::ShowPayOut(bool prizeIsVip, const Object* manager) {
    const LuckyWheelManager* wheels = manager ? manager->Get<LuckyWheelManager>() : nullptr;
    if (wheels && wheels->Header) wheels->Header->SetChipsAndVip(!prizeIsVip, prizeIsVip);
    if (const Dealer* dealer = manager ? manager->Get<Dealer>() : nullptr) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (!seat) continue;
            seat->SetChips();
            seat->SetVipImage();
        }
    }
}

}  // namespace Game
