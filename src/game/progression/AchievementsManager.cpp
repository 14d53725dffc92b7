/*
 * Adds play events to the saved counters, keeps the rows and the badge in step with them, and runs
 * the screen that lists the rows. A report is added and saved first, then the rows are refreshed,
 * and last the newly claimable tiers are announced, so the later steps work from the new totals.
 * Opening the screen refreshes, sorts and lays out the rows; the same layout can also be played as
 * a glide. The back handler and the profile header are taken on opening and released on closing.
 */
#include "game/progression/AchievementsManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/Achievement.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SharedHeader.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"

namespace Game {
namespace {

constexpr float Step = 0.2f;
/// How long the rows take to find their new places after a claim.
constexpr float GlideSeconds = 0.3f;
/// Past this much of its length the list offers the way back to its top.
constexpr float UpArrowFrom = 0.2f;
constexpr float UpArrowShownY = 50, UpArrowHiddenY = -100;

bool IsReady(const AchievementScriptable& asset) {
    return Achievement::StateOf(asset) == Achievement::States::ReadyToClaim;
}

}  // namespace

void AchievementsManager::AddToAchievements(const AchievementCounts& counts) {
    SaveSystem& save = *SaveSystem::Instance;
    save.A_HandsPlayed += counts.playedHands;
    save.A_BlackjackHearths += counts.blackjackHearth;
    save.A_BlackjackClubs += counts.blackjackClubs;
    save.A_BlackjackDiamonds += counts.blackjackDiamonds;
    save.A_BlackjackSpades += counts.blackjackSpades;
    save.A_Blackjack += counts.blackjackXtimes;
    save.A_WinSimultaneously += counts.winSimultaneously;
    save.A_SplitCards += counts.splitCards;
    save.A_WinAfterDouble += counts.winAfterDouble;
    save.A_LoseAfterDouble += counts.loseAfterDouble;
    save.A_InsuranceBet += counts.insuranceBet;
    save.A_WinHandsInRow_19_20_21 += counts.winHandsInRow19_20_21;
    save.A_WinAtAllTable += counts.winAtAllTable;
    save.A_BreakPiggy += counts.breakPiggy;
    save.A_BuyIaps += counts.buyIaps;
    save.A_LoseSimultaneously += counts.loseSimultaneously;
    save.A_LoseWhileHave21 += counts.loseWhileHave21;
    save.A_ObtainAchievements += counts.obtainAchievements;
    save.A_PlayHandInRow += counts.handInRow;
    save.A_TotalTimeInHour += counts.totalTimeInHour;
    save.A_CompleteTutorialMissions += counts.completeTutorialMission;
    save.A_CompleteMissions += counts.completeMission;
    save.A_AdsWatch += counts.adsWatched;
    save.A_BronzeLucky += counts.bronzeLucky;
    save.A_SilverLucky += counts.silverLucky;
    save.A_GoldLucky += counts.goldLucky;
    save.A_RealEstate += counts.ownRealEstate;
    save.A_RealEstateFullUpgrade += counts.fullUpgradeRealEstate;
    save.Save();
    SetAchievements();

    // Each tier is announced once, the first time it can be claimed; one toast tells of all that came at once.
    bool announced = false;
    for (const AchievementScriptable& asset : AchievementScriptable::Assets) {
        if (!IsReady(asset) || Achievement::IsAnnounced(asset)) continue;
        Achievement::Announce(asset);
        announced = true;
    }
    if (announced) {
        if (PopupController* popups = Get<PopupController>()) popups->PopupAchievementCompletedSpawn();
    }
}

void AchievementsManager::SetAchievements() {
    for (const Ref<Achievement>& row : ListOfAchievements) {
        // Set before SetAchievement, so that the row already knows its manager when it refreshes.
        row->AchievementManager = *this;
        row->SetAchievement();
    }
    ExclamationMarkShow();
}

void AchievementsManager::OnCreate() {
    if (Scroll) Scroll->OnValueChanged.Add(this, &AchievementsManager::ShowUpArrow);
    if (UpArrowButton) UpArrowButton->OnClick.Add(this, [this] { Scroll->ScrollTo(0, 0.25f); });
}

void AchievementsManager::OnStart() {
    SetAchievements();
}

void AchievementsManager::OpenAchievementsButton() {
    if (!Achievements) return;
    // The toast opens it too, and may do so while it is open: then only the rows are brought up to date.
    const bool opening = Achievements->Open();
    // Open() tells whether this call did the opening. Registering the back handler and rewinding
    // the list only then gives one handler per opening and leaves the scroll position alone when
    // the screen was already up.
    if (opening) {
        BackBtnScreenManager::OpenScreen({this, &AchievementsManager::BackAchievementsBtn});
        Scroll->SetPosition(0);
        ShowUpArrow();
    }
    SetAchievements();
    SortAndRepositionAchievements();
    ShowProfile(true);
}

void AchievementsManager::BackAchievementsBtn() {
    // A Close() that reports false ends the call here, so the handler and the header are released
    // only by the call that really closes the screen.
    if (!Achievements || !Achievements->Close()) return;
    BackBtnScreenManager::CloseScreen({this, &AchievementsManager::BackAchievementsBtn});
    ShowProfile(false);
}

bool AchievementsManager::IsOpen() const {
    return Achievements && Achievements->IsOpen();
}

void AchievementsManager::ShowProfile(bool show) {
    if (SharedHeader* header = Profile ? Profile->Get<SharedHeader>() : nullptr) header->Hold(*this, show);
}

void AchievementsManager::ExclamationMarkShow() {
    if (!ExclamationMarkOpenAchievementBtn) return;
    // The badge is worked out from Assets, not from the rows on the screen, so it doesn't depend
    // on ListOfAchievements being filled.
    const bool ready = std::ranges::any_of(AchievementScriptable::Assets, IsReady);
    ExclamationMarkOpenAchievementBtn->Fade(ready ? 1 : 0, Step);
    // The badge object must carry a ScaleAnim, as it is dereferenced without a check.
    ScaleAnim& pulse = *ExclamationMarkOpenAchievementBtn->Get<ScaleAnim>();
    if (ready) {
        pulse.StartAnimation();
    } else {
        pulse.StopAnimation();
    }
}

void AchievementsManager::HideHidenAchievements() {
    int shown = 0;
    for (const Ref<Achievement>& row : ListOfAchievements) {
        const bool hidden = row->IsHidden();
        row->Owner().SetActive(!hidden);
        shown += hidden ? 0 : 1;
    }
    // Integer division rounded up, so a partly filled line still gets its full height: 9 shown
    // rows give (9 + 3) / 4 = 3 lines and a container 945 high. With no rows shown the height is
    // 0.
    const int lines = (shown + Columns - 1) / Columns;
    ContainerForScroll->SizeDelta = {Columns * ColumnWidth, static_cast<float>(lines) * LineHeight};
}

void AchievementsManager::SortAndRepositionAchievements(bool glide) {
    HideHidenAchievements();
    for (const Ref<Achievement>& row : ListOfAchievements) row->GetPercentageOfCompletetion();
    // Sorts the member list itself. Being stable, it keeps rows that Comp ranks equal in their
    // present order, so they don't trade places from one refresh to the next.
    std::ranges::stable_sort(ListOfAchievements, Comp{}, [](const Ref<Achievement>& row) { return row.Get(); });

    int place = 0;
    for (const Ref<Achievement>& row : ListOfAchievements) {
        Object& cell = row->Owner();
        cell.SetAsLastSibling();
        // Hidden rows are skipped before the place is counted, so they leave no gap in the grid.
        if (!cell.IsActive()) continue;
        const Vec2 at{(static_cast<float>(place % Columns) - (Columns - 1) / 2.0f) * ColumnWidth,
                      -(static_cast<float>(place / Columns) + 0.5f) * LineHeight};
        ++place;
        // A glide still running from an earlier sort would otherwise pull the cell back towards
        // its old place.
        cell.KillTweens();
        if (glide) {
            cell.Move(at, GlideSeconds).Ease(InOutQuad);
        } else {
            cell.AnchoredPosition = at;
        }
    }
}

void AchievementsManager::ShowUpArrow() {
    if (!UpArrowButton) return;
    const bool show = Scroll->Position() > UpArrowFrom;
    // upArrowShown starts empty, which equals neither true nor false, so the first call sets the
    // button whatever the position. After that a tween starts only when the threshold is crossed,
    // not on each scroll event.
    if (upArrowShown == show) return;
    upArrowShown = show;
    UpArrowButton->Owner().MoveY(show ? UpArrowShownY : UpArrowHiddenY, Step);
    UpArrowButton->Get<CanvasGroup>()->Fade(show ? 1 : 0, 0.15f);
}

void AchievementsManager::AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject,
                                       const Object& fromWhereAnimate) {
    // Only the picture of the claim depends on these two; no balance is changed in this method.
    if (!Flight || !Header) return;
    // The seats show the balance too.
    Flight->FlyToHeader(ListOfObject, fromWhereAnimate, *Header, LoopCount, *this, [this] {
        if (const Dealer* dealer = Get<Dealer>()) dealer->SetChipsOnEverySeat();
    });
}

bool AchievementsManager::ClaimsHeld() const {
    return App::Current().Time() < claimsHeldUntil;
}

void AchievementsManager::HoldClaims() {
    // Covers the 0.3 second glide plus a margin of 0.1: a claim at time 12.0 holds further ones
    // until about 12.4. The hold runs out by itself and needs no release.
    claimsHeldUntil = App::Current().Time() + GlideSeconds + 0.1;
}

}  // namespace Game
