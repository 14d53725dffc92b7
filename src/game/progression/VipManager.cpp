/*
 * Runs the VIP screen and watches over the time left in the VIP period, deriving level, bar and
 * texts afresh from the points in SaveSystem. Opening lays out the cards and the bar and registers
 * a back-button handler, which closing takes off again. Apart from the screen, each physics step
 * refreshes the badge and the countdown, handles the end of the period once, and slides a notice
 * in or out during gameplay. The flags vipOpened, AlreadyCalled and vipEndShowed keep those steps
 * from repeating. The countdown runs while WorldTime agrees with server time; otherwise its error
 * text is shown.
 */
#include "game/progression/VipManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/progression/VipCard.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SharedHeader.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "sdk/Ticks.h"

namespace Game {
namespace {

namespace Ticks = Zelmor::Sdk::Ticks;
using std::chrono::seconds;

constexpr float Step = 0.2f, BarSeconds = 0.6f, NoticeSeconds = 0.3f;
/// The notice shows in the last day of the period.
constexpr int64_t NoticeFromMinutes = 1'440;

// Indexed by level, so the order must match VipCard::Vip; `at` throws for a level past the last
// entry.
constexpr std::array LevelTerms{"Vip.Bronze",   "Vip.Silver",  "Vip.Gold",
                                "Vip.Platinum", "Vip.Diamond", "Vip.RedDiamond"};

bool InScene(std::string_view scene) {
    return App::Current().Scenes.ActiveName() == scene;
}

int64_t Points() {
    return SaveSystem::Instance->VipPoints;
}

int LevelOf(int64_t points) {
    return GameUtil::GetIndexOfVipFromVipPoints(points);
}

std::string LevelName(int level) {
    return Translate(LevelTerms.at(level));
}

}  // namespace

// Levels get equal widths however many points each spans. Halfway through level 2 gives 2 * 160 +
// 80 = 400 of the 800. The top level returns first, as it has no next threshold to measure a span
// against.
float VipManager::FillWidth(int64_t points) {
    const int level = LevelOf(points);
    if (level >= GameEconomy::VipLevelCount - 1) return BarWidth;
    const int64_t floor = GameUtil::GetVipPointsFromRank(level);
    const auto span = static_cast<float>(GameUtil::GetVipPointsFromRank(level + 1) - floor);
    return static_cast<float>(level) * SegmentWidth + SegmentWidth / span * static_cast<float>(points - floor);
}

// A negative time counts as zero. From one day up, minutes and seconds are dropped: 1,000,000 s
// gives "11d 13h" after the translated prefix. Below a day, 25,509 s gives "07:05:09".
std::string VipManager::CountdownText(seconds remaining) {
    const std::string endsIn = Translate("Vip.EndsIn");
    const int64_t total = std::max<int64_t>(remaining.count(), 0);
    const int64_t days = total / 86'400, hours = total / 3'600 % 24, minutes = total / 60 % 60, secs = total % 60;
    if (days >= 10) return Format("{0} {1:D2}{2} {3:D2}{4}", endsIn, days, "d", hours, "h");
    if (days >= 1) return Format("{0} {1:D1}{2} {3:D2}{4}", endsIn, days, "d", hours, "h");
    return Format("{3} {0:D2}:{1:D2}:{2:D2}", hours, minutes, secs, endsIn);
}

void VipManager::OpenVIPButton() {
    if (!Screen || vipOpened) return;
    Screen->Open();
    vipOpened = true;
    ShowProfile(true);
    SetVipScreen(true);
    BackBtnScreenManager::OpenScreen({this, &VipManager::BackVIPBtn});
}

// Undoes OpenVIPButton. The info popup goes first, since it has a back-button entry of its own on
// top of the screen's.
void VipManager::BackVIPBtn() {
    if (!Screen || !vipOpened) return;
    vipOpened = false;
    // A tab left open would be found open on the next visit.
    for (const Ref<VipCard>& card : ListOfVipCards) {
        if (card) card->CloseMoreInfoAtOnce();
    }
    if (InfoPopup && InfoPopup->IsOpen()) InfoCloseBtn();
    Screen->Close();
    ShowProfile(false);
    BackBtnScreenManager::CloseScreen({this, &VipManager::BackVIPBtn});
}

// The hold is made and released under this component's name, so each call with true needs its call
// with false.
void VipManager::ShowProfile(bool show) {
    if (SharedHeader* header = Profile ? Profile->Get<SharedHeader>() : nullptr) header->Hold(*this, show);
}

void VipManager::SetVipScreen(bool OnOpenVip) {
    for (const Ref<VipCard>& card : ListOfVipCards) {
        if (!card) continue;
        // Set before the layout call, so that the card can already reach its manager during it.
        card->vipManager = *this;
        card->SetUpVipCard(OnOpenVip);
    }
    SetProgressBar();
}

void VipManager::SetProgressBar() {
    if (!ActualVipText || !ToNextVipText || !Fill) return;
    const int64_t points = Points();
    const int level = LevelOf(points);
    // The points are 64-bit while this text takes 32 bits, so they are clamped to keep the cast
    // from wrapping.
    ActualVipText->Set(
        Format("{0} {1}", LevelName(level),
               GameUtil::IntToTextShortCut(static_cast<int32_t>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX)))));
    const float height = Fill->Owner().SizeDelta.y;
    Fill->Owner().Resize({FillWidth(points), height}, BarSeconds);
    // At the top there is no next level: going on would ask for the name and threshold of level +
    // 1, past the end of LevelTerms.
    if (points >= GameEconomy::VipPointsRedDiamond) {
        // Fades start only from a settled alpha of 1 or 0, so a refresh during a fade does not
        // start it again.
        if (ToNextVipText->Tint.a == 1) ToNextVipText->Fade(0, Step);
        return;
    }
    if (ToNextVipText->Tint.a == 0) ToNextVipText->Fade(1, Step);
    const int64_t toNext = GameUtil::GetVipPointsFromRank(level + 1) - points;
    ToNextVipText->Set(
        Format("{2} {1} {0}", LevelName(level + 1), Translate("Vip.To"), GameUtil::IntToTextShortCut(toNext)));
}

void VipManager::InfoBtn() {
    if (!InfoPopup || InfoPopup->IsOpen()) return;
    BackBtnScreenManager::OpenScreen({this, &VipManager::InfoCloseBtn});
    // Drawn after its siblings, and so above them.
    InfoPopup->Owner().SetAsLastSibling();
    InfoPopup->Open();
}

void VipManager::InfoCloseBtn() {
    if (!InfoPopup || !InfoPopup->IsOpen()) return;
    BackBtnScreenManager::CloseScreen({this, &VipManager::InfoCloseBtn});
    InfoPopup->Close();
}

// Reads the points anew at every step, so the badge follows a change without being told. With no
// sprite for the level, the present one stays.
void VipManager::OnFixedUpdate() {
    if (VipButtonBadge) {
        const int level = LevelOf(Points());
        if (level < static_cast<int>(ListOfVipBadget.size())) VipButtonBadge->Sprite = ListOfVipBadget[level];
    }
    SetDaysLeftText();
}

void VipManager::SetDaysLeftText() {
    const WorldTime* time = WorldTime::Instance.Get();
    // Without agreed server time nothing is counted and the period is not ended; the error text
    // takes the countdown's place.
    if (!time || !time->SystemTimeEqualsServeTime) {
        if (VipDaysLeftText && time) VipDaysLeftText->Set(time->ErrorType);
        return;
    }
    const int64_t left = SaveSystem::Instance->resetVipDateTicks - WorldTime::NowTicks();
    const seconds remaining{left / Ticks::PerSecond};
    // Tested in ticks, not in the rounded seconds: with half a second left the countdown reads
    // 00:00:00, but the period has not ended yet.
    if (left <= 0) {
        // The end is handled at the first step that sees it. The latch opens again below, once
        // time is left, which readies it for the next period.
        if (std::exchange(AlreadyCalled, true)) return;
        if (InScene("Gameplay")) {
            vipEndShowed = false;
            HideNotice();
        }
        WorldTime::Instance->CheckIfVipDateValid();
        // Cards and bar are laid out again after the check, with motion for the buy buttons, as
        // the player is looking at them.
        if (vipOpened) SetVipScreen(false);
        return;
    }
    if (VipDaysLeftText) VipDaysLeftText->Set(CountdownText(remaining));
    AlreadyCalled = false;

    if (!InScene("Gameplay") || !VipEndPopup) return;
    // The limit is 1,440 * 60 = 86,400 seconds, so the notice belongs to the last day, that second
    // included.
    if (remaining.count() > NoticeFromMinutes * 60) {
        if (VipEndPopup->IsActive()) HideNotice();
        return;
    }
    // Bronze players get no notice.
    if (Points() < GameEconomy::VipPointsSilver) return;
    // Badge, font, text and slide are set once per showing; the clock below is written at every
    // step.
    if (!std::exchange(vipEndShowed, true)) {
        const int level = LevelOf(Points());
        if (VipEndImg && level < static_cast<int>(ListOfVipBadget.size())) VipEndImg->Sprite = ListOfVipBadget[level];
        if (VipEndSaveRankText) {
            if (level < static_cast<int>(ListOfFonts.size())) VipEndSaveRankText->Style.font = ListOfFonts[level];
            VipEndSaveRankText->Set(Format(Translate("Vip.SaveRank"), LevelName(level)));
        }
        // A slide out may still be under way, and its ending would switch the notice off again.
        VipEndPopup->KillTweens();
        VipEndPopup->SetActive(true);
        VipEndPopup->MoveX(0, NoticeSeconds);
    }
    if (VipEndText) {
        // Hours are not wrapped into days here: at exactly 86,400 seconds this shows 24:00:00.
        const int64_t total = remaining.count();
        VipEndText->Set(Format("{0:D2}:{1:D2}:{2:D2}", total / 3'600, total / 60 % 60, total % 60));
    }
}

// The object is switched off after the slide, so that the motion is seen; clearing vipEndShowed
// then lets the notice be filled and shown anew.
void VipManager::HideNotice() {
    if (!VipEndPopup) return;
    VipEndPopup->MoveX(NoticeHidden, NoticeSeconds).Then(this, [this] {
        vipEndShowed = false;
        VipEndPopup->SetActive(false);
    });
}

// The offer's index is also the card's index in ListOfVipCards; one outside the list is ignored.
void VipManager::AnimFromIapManager(int offerIndex) {
    if (offerIndex < 0 || offerIndex >= static_cast<int>(ListOfVipCards.size())) return;
    const VipCard* card = ListOfVipCards[offerIndex].Get();
    if (card && card->VipBuyButton) AnimateClaim(FlightIcons, ListOfVipPrefab, card->VipBuyButton->Owner());
}

void VipManager::AnimateClaim(int LoopCount, const std::vector<Template>& templates, const Object& fromWhereAnimate) {
    if (LoopCount <= 0 || !Flight || !Header || !Header->ChipText) return;
    Flight->Fly(templates, fromWhereAnimate, Header->ChipText->Owner(), LoopCount,
                {.owner = this, .landed = [this](bool last) {
                     // The header is refreshed when the last icon lands, not for each one. It is
                     // tested again because the flight ends long after the check above.
                     if (last && Header) Header->SetChipsAndVip(false, true);
                 }});
}

}  // namespace Game
