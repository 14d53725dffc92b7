/*
 * Keeps one active mission in step between three places: the members of Missions, the save and the
 * strip on screen. Tier picks the list from the save, AssingMission loads that list's count and
 * progress, MissionCounterPlusOne adds what happened at the table, and CheckIfComplete stores the
 * state, saves and redraws. Storing goes to whichever list Tier names at that moment, so
 * AssingMission must have loaded that list first. After a change of table, the old list's numbers
 * would otherwise overwrite the new list's.
 */
#include "game/progression/Missions.h"

#include "engine/text/Text.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/state/SaveSystem.h"

namespace Game {
namespace {

using Mission = MissionScriptableObject;
// The number of requirements, taken from the last enumerator, so BuyEstate has to stay last. The
// tables below use this size, and one given too few entries would still compile, with null entries
// at its end.
constexpr size_t Kinds = Mission::BuyEstate + 1;

/// The saved count of claims of each list, and each list's progress by kind, in the order of `Mission::type`.
constexpr std::array<int32_t SavedState::*, 4> Counters{&SavedState::TutorialMissionCounter,
                                                        &SavedState::LowMissionCounter, &SavedState::MidMissionCounter,
                                                        &SavedState::HighMissionCounter};
// The first index is the list and the second the requirement. Missions of the same kind in one
// list share a slot, which StoreCounter sets back to zero when the next of them begins.
constexpr std::array<std::array<int32_t SavedState::*, Kinds>, 4> Progress{{
    {&SavedState::MC_HandsTutorial, &SavedState::MC_BetTutorial, &SavedState::MC_WinTutorial,
     &SavedState::MC_BlackjackTutorial, &SavedState::MC_PlayThreeHandsAtOnceTutorial, &SavedState::MC_SplitTutorial,
     &SavedState::MC_SurrenderTutorial, &SavedState::MC_DoubleDownTutorial, &SavedState::MC_BuyEstateTutorial},
    {&SavedState::MC_HandsLow, &SavedState::MC_BetLow, &SavedState::MC_WinLow, &SavedState::MC_BlackjackLow,
     &SavedState::MC_PlayThreeHandsAtOnceLow, &SavedState::MC_SplitLow, &SavedState::MC_SurrenderLow,
     &SavedState::MC_DoubleDownLow, &SavedState::MC_BuyEstateLow},
    {&SavedState::MC_HandsMid, &SavedState::MC_BetMid, &SavedState::MC_WinMid, &SavedState::MC_BlackjackMid,
     &SavedState::MC_PlayThreeHandsAtOnceMid, &SavedState::MC_SplitMid, &SavedState::MC_SurrenderMid,
     &SavedState::MC_DoubleDownMid, &SavedState::MC_BuyEstateMid},
    {&SavedState::MC_HandsHigh, &SavedState::MC_BetHigh, &SavedState::MC_WinHigh, &SavedState::MC_BlackjackHigh,
     &SavedState::MC_PlayThreeHandsAtOnceHigh, &SavedState::MC_SplitHigh, &SavedState::MC_SurrenderHigh,
     &SavedState::MC_DoubleDownHigh, &SavedState::MC_BuyEstateHigh},
}};
constexpr std::array<const char*, Kinds> GoalTerms{
    "Mission.Hands", "Mission.Bet",       "Mission.Win",        "Mission.Blackjack",    "Mission.ThreeHandsAtOnce",
    "Mission.Split", "Mission.Surrender", "Mission.DoubleDown", "Mission.BuyRealEstate"};
constexpr std::array<const char*, 4> TierTerms{"Mission.TutorialLevel", "Mission.LowLevel", "Mission.MidLevel",
                                               "Mission.HighLevel"};

constexpr float BarSeconds = 0.5f;

bool IsTable(int table) {
    return table >= 0 && table <= 5;
}

/// The tutorial's list until its fifteen are claimed, then the list of the table's stakes; none for a table that
/// does not exist.
std::optional<size_t> Tier() {
    const SaveSystem& save = *SaveSystem::Instance;
    if (save.TutorialMissionCounter < static_cast<int32_t>(Mission::PerList)) return 0;
    if (!IsTable(save.Table)) return std::nullopt;
    // Tables go in pairs: 0 and 1 give 1 (Low), 2 and 3 give 2 (Mid), 4 and 5 give 3 (High).
    return 1 + save.Table / 2;
}

bool IsKind(int32_t kind) {
    return kind >= 0 && kind < static_cast<int32_t>(Kinds);
}

/// Each kind's figure in a report, in the order of `Mission::Requirement`.
constexpr std::array<int64_t MissionCounts::*, Kinds> Figures{&MissionCounts::handsCount,
                                                              &MissionCounts::bet,
                                                              &MissionCounts::win,
                                                              &MissionCounts::blackjack,
                                                              &MissionCounts::playThreehandAtOnce,
                                                              &MissionCounts::split,
                                                              &MissionCounts::surrender,
                                                              &MissionCounts::doubleDown,
                                                              &MissionCounts::buyEstate};

int64_t CountOf(const MissionCounts& counts, int32_t kind) {
    return IsKind(kind) ? counts.*Figures[kind] : 0;
}

// The count of claims keeps growing while the index wraps: 14 gives 14, 15 gives 0 and 17 gives 2.
// A negative count gives an index of zero or below, and ActiveMission turns the negative ones
// down.
int32_t CycleIndex(int32_t counter) {
    return counter % static_cast<int32_t>(Mission::PerList);
}

}  // namespace

void Missions::OnStart() {
    // Loading comes first because CheckIfComplete begins by storing: run on the initial members,
    // it would write a count of 0 over the saved one.
    AssingMission();
    // A mission that was already complete in the save does not bring the banner down again at
    // start.
    wasComplete = IsComplete();
    CheckIfComplete();
    App::Current().Localisation.LanguageChanged.Add(this, [this] { CheckIfComplete(); });
}

void Missions::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    App::Current().Localisation.LanguageChanged.Remove(this);
}

// The range check also covers the empty list that is in place before one is chosen. The pointer
// leads into the list itself, so it must not be kept across a change to that list.
const MissionScriptableObject* Missions::ActiveMission() const {
    const bool listed = MissionCounterTemp >= 0 && MissionCounterTemp < std::ssize(*MissionObject);
    return listed ? &(*MissionObject)[MissionCounterTemp] : nullptr;
}

bool Missions::IsComplete() const {
    const Mission* mission = ActiveMission();
    // At least the goal, so that a save or a list written with another goal cannot leave a mission stuck.
    return mission && TempAmountCounter >= mission->AmountToComplete;
}

// With no tier, the former list, count and progress stay as they are. Once the tutorial is done,
// table 3 with a saved count of 17 picks MidMissions and index 2, its third mission, then loads
// the progress saved for that mission's kind.
void Missions::AssingMission() {
    const std::optional<size_t> tier = Tier();
    if (!tier) return;
    const std::array<const List*, 4> lists{&TutorialMissions, &LowMissions, &MidMissions, &HighMissions};
    const SaveSystem& save = *SaveSystem::Instance;
    MissionObject = lists[*tier];
    MissionCounter = save.*Counters[*tier];
    MissionCounterTemp = CycleIndex(MissionCounter);
    if (const Mission* mission = ActiveMission(); mission && IsKind(mission->WhatYouNeedToComplete)) {
        TempAmountCounter = save.*Progress[*tier][mission->WhatYouNeedToComplete];
    }
}

void Missions::MissionCounterPlusOne(const MissionCounts& counts) {
    const Mission* mission = ActiveMission();
    if (mission && TempAmountCounter < mission->AmountToComplete) {
        // Summed wide, so that a stake in the billions cannot wrap before it is capped.
        const int64_t sum = int64_t{TempAmountCounter} + CountOf(counts, mission->WhatYouNeedToComplete);
        // At 450 of 500, a bet of 200 sums to 650 and is kept as 500.
        TempAmountCounter = static_cast<int32_t>(std::min<int64_t>(sum, mission->AmountToComplete));
        AnimateProgresBar();
    }
    CheckIfComplete();
}

void Missions::StoreCounter() {
    const std::optional<size_t> tier = Tier();
    if (!tier) return;
    SaveSystem& save = *SaveSystem::Instance;
    save.*Counters[*tier] = MissionCounter;
    // The index moves before the active mission is looked up, so after a claim the zeroed progress
    // lands in the next mission's slot. In the other order, the next mission would start from
    // whatever its kind last held.
    MissionCounterTemp = CycleIndex(MissionCounter);
    if (const Mission* mission = ActiveMission(); mission && IsKind(mission->WhatYouNeedToComplete)) {
        save.*Progress[*tier][mission->WhatYouNeedToComplete] = TempAmountCounter;
    }
}

void Missions::SpinPlusOneTestButton() {
    const Mission* mission = ActiveMission();
    if (!mission || !IsKind(mission->WhatYouNeedToComplete)) return;
    // A tenth of the goal a press, so that ten presses complete it.
    MissionCounts step;
    // A goal below 10 divides to 0, and the floor of 1 keeps the press from counting nothing: a
    // goal of 3 takes three presses.
    step.*Figures[mission->WhatYouNeedToComplete] = std::max<int64_t>(1, mission->AmountToComplete / 10);
    MissionCounterPlusOne(step);
}

void Missions::CheckIfComplete() {
    // Storing has to precede AssingMission below, which reads everything back from the save. At
    // the fifteenth tutorial claim Tier still sees 14 here, so the 15 goes into the tutorial's own
    // counter.
    StoreCounter();
    SaveSystem::Instance->Save();
    // Right after the tutorial's fifteenth claim, this turns to the list of the table's stakes.
    if (SaveSystem::Instance->TutorialMissionCounter >= static_cast<int32_t>(Mission::PerList)) AssingMission();
    if (IsTable(SaveSystem::Instance->Table)) MissionCounterTemp = CycleIndex(MissionCounter);

    const bool complete = IsComplete();
    DrawClaimButton(complete);
    // The banner starts on the change from unfinished to complete, not on later redraws. The next
    // line clears the flag once an unfinished mission is active, which readies the banner for that
    // one.
    if (complete && !std::exchange(wasComplete, true)) Start(ShowCompleted());
    wasComplete = complete;
    DrawLevelText();
    DrawGoalText();
    AnimateProgresBar();
}

void Missions::DrawLevelText() {
    if (!LevelText) return;
    const std::optional<size_t> tier = Tier();
    const std::string tierName = tier ? Translate(TierTerms[*tier]) : std::string();
    // The level runs on past the end of the list: a count of 15 shows 16 while the first mission
    // is active again.
    LevelText->Set(Format("{2} {0} {1}", Translate("Mission.Level"), MissionCounter + 1, tierName));
}

void Missions::DrawGoalText() {
    const Mission* mission = ActiveMission();
    if (!ActualMissionText || !mission || !IsKind(mission->WhatYouNeedToComplete)) return;
    ActualMissionText->Set(Format("{0:N0}/{1:N0} {2}", TempAmountCounter, mission->AmountToComplete,
                                  Translate(GoalTerms[mission->WhatYouNeedToComplete])));
}

void Missions::AnimateProgresBar() {
    const Mission* mission = ActiveMission();
    if (!FillBar || !mission) return;
    FillBar->SpeedOfFill = BarSeconds;
    FillBar->SetBar(mission->AmountToComplete, TempAmountCounter);
}

}  // namespace Game
