/*
 * Works out an achievement's state from the save's records and counters, and draws its row to
 * match. A record is found by kind and tier; its claimed flag decides first, then the counter
 * against the goal. Claiming pays into the save, flags the records, writes the save and evaluates
 * the row again. SetAchievement refreshes State, while the percentage that Comp also sorts by is
 * refreshed only by GetPercentageOfCompletetion.
 */
#include "game/progression/Achievement.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/AchievementsManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"

namespace Game {
namespace {

using Kind = AchievementScriptable::Achievement;

// Shared by the tint and the fades in DrawLook, so that they run together.
constexpr float Step = 0.2f;

/// A picture set in a line of text.
std::string Icon(std::string_view set, std::string_view name) {
    return fmt::format("<sprite=\"{}\" name=\"{}\">", set, name);
}

}  // namespace

// What the save says

const SavedState::AchievementDetail* Achievement::UpdateListOfSaveAccordingAchievement(
    const AchievementScriptable& asset) {
    const SavedState::AchievementDetails& records = SaveSystem::Instance->ListOfAchievementCompletition;
    const auto found = std::ranges::find_if(records, [&](const SavedState::AchievementDetail& record) {
        return record.achievement == asset.AchievementType &&
               record.incremantalOrder == asset.CompletitionSaveAccordingOrder;
    });
    // Points into the save's own list, so don't hold it across a change to that list.
    return found == records.end() ? nullptr : &*found;
}

int32_t Achievement::CounterOf(Kind kind) {
    const SaveSystem& save = *SaveSystem::Instance;
    switch (kind) {
        case Kind::playHands: return save.A_HandsPlayed;
        case Kind::blackjackHearts: return save.A_BlackjackHearths;
        case Kind::blackjackClubs: return save.A_BlackjackClubs;
        case Kind::blackjackDiamonds: return save.A_BlackjackDiamonds;
        case Kind::blackjackSpades: return save.A_BlackjackSpades;
        case Kind::blackjackXtimes: return save.A_Blackjack;
        case Kind::win3handsSimultaneously: return save.A_WinSimultaneously;
        case Kind::splitXtimes: return save.A_SplitCards;
        case Kind::winAfterDoubleDown: return save.A_WinAfterDouble;
        case Kind::loseAfterDoubleDown: return save.A_LoseAfterDouble;
        case Kind::winAndLoseXtimesAfterDoubleDown: return 0;
        case Kind::insuranceBet: return save.A_InsuranceBet;
        case Kind::win3handsInRow19_20_21: return save.A_WinHandsInRow_19_20_21;
        case Kind::winAtAllTable: return save.A_WinAtAllTable;
        case Kind::BreakPiggy: return save.A_BreakPiggy;
        case Kind::BuyIaps: return save.A_BuyIaps;
        case Kind::Lose3HandsSimultaneously: return save.A_LoseSimultaneously;
        case Kind::LostHand21: return save.A_LoseWhileHave21;
        case Kind::ObtainXachievements: return save.A_ObtainAchievements;
        case Kind::PlayHandsInRow: return save.A_PlayHandInRow;
        case Kind::PlayTimeTotal: return save.A_TotalTimeInHour;
        case Kind::completeTutorialMission: return save.A_CompleteTutorialMissions;
        case Kind::completeXmissions: return save.A_CompleteMissions;
        case Kind::watchAds: return save.A_AdsWatch;
        case Kind::spinBronzeLucky: return save.A_BronzeLucky;
        case Kind::spinSilverLucky: return save.A_SilverLucky;
        case Kind::spinGoldLucky: return save.A_GoldLucky;
        case Kind::ownRealEstate: return save.A_RealEstate;
        case Kind::fullUpgradeRealEstate: return save.A_RealEstateFullUpgrade;
    }
    return 0;
}

bool Achievement::IsAnnounced(const AchievementScriptable& asset) {
    const SavedState::AchievementDetail* record = UpdateListOfSaveAccordingAchievement(asset);
    return record && record->NotifyStatus;
}

int32_t Achievement::ProgressOf(const AchievementScriptable& asset) {
    const int32_t counter = CounterOf(asset.AchievementType);
    // With a goal of 10, an announced row whose counter fell back to 0 still gives 10, and one at
    // 12 gives 12. Unannounced, a counter of 4 stays 4.
    return IsAnnounced(asset) ? std::max(counter, asset.AmountToComplete) : counter;
}

Achievement::States Achievement::StateOf(const AchievementScriptable& asset) {
    const SavedState::AchievementDetail* record = UpdateListOfSaveAccordingAchievement(asset);
    if (!record) return States::Unmatched;
    // Asked before the progress, so a claimed row stays claimed even if its counter falls or its
    // goal is raised.
    if (record->CompletitionSave) return States::Claimed;
    // Reaching the goal exactly is enough: 9 of 10 is in progress, 10 of 10 is ready.
    return ProgressOf(asset) < asset.AmountToComplete ? States::InProgress : States::ReadyToClaim;
}

// The flag is a pointer to a member, so announcing and claiming share this loop. Lookups read the
// first match only, but every match is marked, so duplicates stay in agreement.
void Achievement::MarkRecords(const AchievementScriptable& asset, bool SavedState::AchievementDetail::*flag) {
    SaveSystem& save = *SaveSystem::Instance;
    for (SavedState::AchievementDetail& record : save.ListOfAchievementCompletition) {
        if (record.achievement == asset.AchievementType &&
            record.incremantalOrder == asset.CompletitionSaveAccordingOrder) {
            record.*flag = true;
        }
    }
    // Written once after the loop, even when no record matched.
    save.Save();
}

void Achievement::Announce(const AchievementScriptable& asset) {
    MarkRecords(asset, &SavedState::AchievementDetail::NotifyStatus);
}

std::string Achievement::ClaimButtonName(const AchievementScriptable& asset) {
    // Tier 0 adds no number, so a kind named K gives "Claim:K", and its tier 2 gives "Claim:K2".
    const auto tier = static_cast<int>(asset.CompletitionSaveAccordingOrder);
    return fmt::format("Claim:{}{}", AchievementScriptable::NameOf(asset.AchievementType),
                       tier == 0 ? "" : std::to_string(tier));
}

// The row

void Achievement::SetAchievement() {
    // Without a matching record the row keeps the State it had, which is Unmatched for a new row.
    if (const States state = StateOf(*Asset); state != States::Unmatched) State = state;
    Draw();
}

void Achievement::GetPercentageOfCompletetion() {
    // Without a record the percentage stays as it was.
    if (!UpdateListOfSaveAccordingAchievement(*Asset)) return;
    const float goal = static_cast<float>(Asset->AmountToComplete);
    // Capped at the goal, so 150 of 100 gives 100 and 37 of 100 gives 37. The goal must be above
    // 0, since 0 / 0 is not a number and Comp could not order it.
    PercentageOfCompletition = std::min(static_cast<float>(ProgressOf(*Asset)), goal) / goal * 100;
}

bool Achievement::GetIfAchievementAlreadyNotify() const {
    return IsAnnounced(*Asset);
}

void Achievement::SetNotifyStatusToTrue() const {
    Announce(*Asset);
}

bool Achievement::IsHidden() const {
    // Goes by the State of the last refresh, so call SetAchievement first. A hidden row without a
    // record stays hidden too.
    return Asset->Hiden && State != States::ReadyToClaim && State != States::Claimed;
}

void Achievement::ClaimReward() {
    // A second tap finds it claimed, or finds the rows still settling after the first.
    if (StateOf(*Asset) != States::ReadyToClaim || AchievementManager->ClaimsHeld()) return;
    // Held before anything is paid, so that a further tap is turned away by the check above.
    AchievementManager->HoldClaims();
    SoundManager::Instance->Claim();
    AchievementManager->AddToAchievements({.obtainAchievements = 1});

    // The reward is added before MarkRecords writes the save, so the payment and the claimed flag
    // are saved together.
    SaveSystem& save = *SaveSystem::Instance;
    (PaysVip() ? save.VipPoints : save.ChipsInGame) += Asset->RewardAmount;
    MarkRecords(*Asset, &SavedState::AchievementDetail::CompletitionSave);
    // Finds the row claimed now, so Draw takes the handler off the button and hides it. Comp
    // compares the stored State, which must be fresh before the rows are sorted.
    SetAchievement();

    AchievementManager->AnimateClaim(
        AchievementsManager::ClaimIcons,
        PaysVip() ? AchievementManager->ListOfVipsAnim : AchievementManager->ListOfChipsAnim, ClaimButton->Owner());
    AchievementManager->SortAndRepositionAchievements(true);
    AchievementManager->ExclamationMarkShow();
}

// Drawing

std::string Achievement::RewardAmount() const {
    return GameUtil::ThousandAndMilionToKM(Asset->RewardAmount);
}

void Achievement::Draw() {
    Name->Style.font = State == States::InProgress ? ConsendedBold : ConsendedBoldWhiteGlow;
    const std::string title = Translate(Asset->Name);
    Name->Set(Asset->IncrementalOrder.empty() ? Format(title) : Format(title, Asset->IncrementalOrder));
    const std::string description = Translate(Asset->Description);
    // The goal is formatted first and passed in as text, so a translation needs only a plain {0}.
    // One without it is set as it stands.
    Description->Set(description.find("{0}") == std::string::npos
                         ? Format(description)
                         : Format(description, Format("{0:N0}", Asset->AmountToComplete)));

    // An unmatched row falls to the claimed look, but keeps its bar, drawn below as 0 of 0.
    switch (State) {
        case States::ReadyToClaim: DrawReady(); break;
        case States::InProgress: DrawInProgress(); break;
        default: DrawClaimed(); break;
    }

    const bool barShown = State != States::ReadyToClaim && State != States::Claimed;
    Bar->Owner().SetActive(barShown);
    if (barShown) {
        const bool matched = UpdateListOfSaveAccordingAchievement(*Asset) != nullptr;
        const int32_t goal = matched ? Asset->AmountToComplete : 0;
        const int32_t progress = matched ? std::min(ProgressOf(*Asset), goal) : 0;
        Bar->SetBar(goal, progress);
        if (CounterText) CounterText->Set(Format("{0:N0} / {1:N0}", progress, goal));
    }

    // Only a row that can be claimed has a button to press.
    ClaimButton->OnClick.RemoveAll();
    // Draw runs at every refresh, so the old handler is removed above before one is added;
    // otherwise they would pile up.
    ClaimButton->Owner().SetActive(State == States::ReadyToClaim);
    if (State == States::ReadyToClaim) ClaimButton->OnClick.Add(this, &Achievement::ClaimReward);
}

void Achievement::DrawReady() {
    DrawLook({.background = ColorReadyToClaim,
              .sprite = 1,
              .y = BgImageReadyY,
              .tint = ColorBgImageYellow,
              .font = ConsendedBoldYelowGlow,
              .text = White});
    RewardText->Set(Format("{0} {1} {2}", Translate("Achievements.Claim"),
                           Icon("ach_icons", PaysVip() ? "vip_glow" : "chip_glow"), RewardAmount()));
}

void Achievement::DrawInProgress() {
    // No sprite is given, so DrawLook hides the picture and the height and tint left at their
    // defaults are not used.
    DrawLook({.background = ColorInProgress, .font = ConsendedBold, .text = ColorTextLightBlue});
    RewardText->Set(Format("{0}   {1} {2}", Translate("Achievements.Reward"),
                           Icon("chip_vip", PaysVip() ? "vip" : "chip"), RewardAmount()));
}

void Achievement::DrawClaimed() {
    DrawLook({.background = ColorClaimed,
              .checked = true,
              .sprite = 0,
              .y = BgImageClaimedY,
              .tint = ColorTextLightBlue,
              .font = ConsendedBold,
              .text = ColorTextDarkYellow});
    RewardText->Set(Format("{0} {1}", Icon("ach_icons", PaysVip() ? "vip" : "chip"), RewardAmount()));
}

void Achievement::DrawLook(const Look& look) {
    Background->TintTo(look.background, Step);
    CheckImage->Fade(look.checked ? 1 : 0, Step);
    // Asks whether an index was given, not what it is: 0 is the claimed picture and must still be
    // shown.
    if (look.sprite) {
        BgImage->Fade(1, Step);
        // Throws if the list is too short, so it needs two pictures to serve both indices.
        BgImage->Sprite = ListOfBgImages.at(*look.sprite);
        BgImage->Owner().AnchoredPosition.y = look.y;
        // Takes the new colour but keeps the present alpha, which belongs to the fade started
        // above.
        BgImage->Tint = look.tint.WithAlpha(BgImage->Tint.a);
    } else {
        BgImage->Tint.a = 0;
    }
    RewardText->Style.font = look.font;
    RewardText->Tint = look.text;
}

bool Comp::operator()(const Achievement* x, const Achievement* y) const {
    // Follows the order in which States is declared, so moving a value there reorders the screen.
    // Unmatched is declared first and sorts ahead of the ready rows.
    if (x->State != y->State) return x->State < y->State;
    // Within one state, 80 percent comes before 30. Equal rows compare false both ways, as a sort
    // requires; >= would break that.
    return x->PercentageOfCompletition > y->PercentageOfCompletition;
}

}  // namespace Game
