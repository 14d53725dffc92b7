/*
 * Defines what a save consists of: Keys ties each stored name to the address of a field, and
 * AchievementRecords lays out the achievement list that some of those names count through. Saving
 * and loading both walk the result of Keys, so a name or a position that changes cuts the link to
 * values already stored. The records' kinds and tiers are rebuilt from the table here; just their
 * two flags come from the store.
 */
#include "game/state/SavedState.h"

namespace Game {

// The pointers lead into this very object, so the list must not outlive it and does not serve a
// copy. The type of each field selects the variant's alternative, and with it the way the value is
// read and written.
std::vector<SavedState::Key> SavedState::Keys() {
    // clang-format off
#define KEY(field) {#field, &field}
    // KEY uses the field's own name as the stored name, so renaming a field renames its key, and
    // values under the old name are no longer found. The two pairs written out by hand have a key
    // that differs from the field's name; keep those texts as they are.
    std::vector<Key> keys{
        KEY(ChipsInGame), KEY(ChipsOnTable), KEY(VipPoints), KEY(Hints), KEY(PlayerName), KEY(PlayerAvatar), KEY(Payer),

        KEY(Vibration), KEY(Sound), KEY(Music), KEY(Notification), KEY(AutoRepeatBet), KEY(Language), KEY(TermsAgreed),

        KEY(RulesBlackjack), KEY(RulesPayout), KEY(RulesDealer), KEY(RulesSurrender), KEY(RulesDoubleAfterSplit),
        KEY(RulesNumberOfDecks), KEY(RulesReshuffleAfter),

        KEY(LowMissionCounter), KEY(MidMissionCounter), KEY(HighMissionCounter), KEY(TutorialMissionCounter),
        KEY(MC_HandsLow), KEY(MC_HandsMid), KEY(MC_HandsHigh), KEY(MC_HandsTutorial), KEY(MC_BetLow), KEY(MC_BetMid),
        KEY(MC_BetHigh), KEY(MC_BetTutorial), KEY(MC_WinLow), KEY(MC_WinMid), KEY(MC_WinHigh), KEY(MC_WinTutorial),
        KEY(MC_BlackjackLow), KEY(MC_BlackjackMid), KEY(MC_BlackjackHigh), KEY(MC_BlackjackTutorial),
        KEY(MC_PlayThreeHandsAtOnceLow), KEY(MC_PlayThreeHandsAtOnceMid), KEY(MC_PlayThreeHandsAtOnceHigh),
        KEY(MC_PlayThreeHandsAtOnceTutorial), KEY(MC_SplitLow), KEY(MC_SplitMid), KEY(MC_SplitHigh),
        KEY(MC_SplitTutorial), KEY(MC_SurrenderLow), KEY(MC_SurrenderMid), KEY(MC_SurrenderHigh),
        KEY(MC_SurrenderTutorial), KEY(MC_DoubleDownLow), KEY(MC_DoubleDownMid), KEY(MC_DoubleDownHigh),
        KEY(MC_DoubleDownTutorial), KEY(MC_BuyEstateLow), KEY(MC_BuyEstateMid), KEY(MC_BuyEstateHigh),
        KEY(MC_BuyEstateTutorial),

        KEY(A_HandsPlayed), {"A_BlackjackHearth", &A_BlackjackHearths}, KEY(A_BlackjackClubs), KEY(A_BlackjackDiamonds),
        KEY(A_BlackjackSpades), KEY(A_Blackjack), KEY(A_WinSimultaneously), KEY(A_SplitCards), KEY(A_WinAfterDouble),
        KEY(A_LoseAfterDouble), KEY(A_InsuranceBet), KEY(A_WinHandsInRow_19_20_21), KEY(A_WinAtAllTable),
        KEY(A_BreakPiggy), KEY(A_BuyIaps), KEY(A_LoseSimultaneously), KEY(A_LoseWhileHave21), KEY(A_ObtainAchievements),
        KEY(A_PlayHandInRow), KEY(A_TotalTimeInHour), KEY(A_CompleteTutorialMissions), KEY(A_CompleteMissions),
        KEY(A_AdsWatch), KEY(A_BronzeLucky), KEY(A_SilverLucky), KEY(A_GoldLucky), KEY(A_RealEstate),
        KEY(A_RealEstateFullUpgrade), KEY(AH_TotalTime),

        KEY(PiggyCollectedAmount), KEY(PiggyBreakCounter), KEY(PiggyFreeOpenLeft),

        KEY(GoldWheelFreeSpin), KEY(resetLuckyWheelTicks), KEY(resetLuckySilverTicks), KEY(resetVipDateTicks),
        KEY(LastVipIndex), KEY(CurrentVipIndex),

        KEY(resetOutOfChipsTicks), KEY(resetStarterPackTicks), KEY(StarterPackForceOpen), KEY(StarterPackSpawned),
        KEY(StarterPackExpired), KEY(resetGoldenPackTicks), KEY(GoldenPackForceOpen), KEY(GoldenPackCooldown),
        KEY(GoldenPackSpawned), KEY(GoldenPackExpired), KEY(AccessPackLastBuyTicks), KEY(MenuOpenedCounter),
        KEY(CounterToHigherTablePack), KEY(BlackjackCounterStarterPack),

        KEY(RateUs), {"BlackjackCountRateUs", &BlackJackCountRateUs}, KEY(HandsCountRateUs), KEY(RateUsShowCounter),
        KEY(resetRateUsTicks),

        KEY(TutorialLucky), KEY(TutorialRateUs),

        KEY(Ads), KEY(AdsCounter), KEY(IntertitialAdsCount), KEY(RewardedAdsCount), KEY(AdWallIndex), KEY(AdsRw),
        KEY(AdsRwHint), KEY(AdsIn), KEY(AdWallTicks), KEY(AdWallLastReset), KEY(HandCounterAdjust),
        KEY(WatchedAdCounterAdjust),
    };
#undef KEY
    // clang-format on

    const auto indexed = [&](const char* prefix, size_t index, auto& field) {
        // `field` has to be a reference, or the stored address would be that of a parameter that
        // is gone after the call. Growing the vector moves the keys but not the fields they point
        // to.
        keys.push_back({prefix + std::to_string(index), &field});
    };
    // Both flags of a record share one number, which is why `i` advances in the second call: the
    // first record gets A_CompletitionSave0 and A_NotifyStatus0.
    for (size_t i = 0; auto& record : ListOfAchievementCompletition) {
        indexed("A_CompletitionSave", i, record.CompletitionSave);
        indexed("A_NotifyStatus", i++, record.NotifyStatus);
    }
    for (size_t i = 0; auto& total : AH_ListOfWinsInRow) indexed("AH_ListOfWinsInRow", i++, total);
    // A bool& can be bound here because std::array holds real bools; std::vector<bool> would give
    // no address to store.
    for (size_t i = 0; bool& won : AH_ListOfWinAtAllTabel) indexed("AH_ListOfWinAtAllTabel", i++, won);
    return keys;
}

// Saves depend on this order: only ever add at the end.
SavedState::AchievementDetails SavedState::AchievementRecords() {
    using enum AchievementScriptable::Achievement;
    using enum AchievementScriptable::SaveIncrementalOrder;
    using Tier = AchievementScriptable::SaveIncrementalOrder;
    // A row that names just its kind runs from None to None, which makes one record without tiers.
    struct Tiers {
        AchievementScriptable::Achievement kind;
        Tier first = None, last = None;
    };
    // The rows expand to 61 records, the size of AchievementDetails: playHands takes places 0 to
    // 3, the four suits 4 to 7, and blackjackXtimes starts at 8. Widening a row in the middle
    // would shift all later places and give their saved flags to other achievements. A row added
    // at the end needs a larger array as well.
    constexpr Tiers kinds[] = {
        {playHands, One, Four},
        {blackjackHearts},
        {blackjackClubs},
        {blackjackDiamonds},
        {blackjackSpades},
        {blackjackXtimes, One, Four},
        {win3handsSimultaneously, One, Four},
        {splitXtimes, One, Four},
        {winAfterDoubleDown, One, Four},
        {loseAfterDoubleDown, One, Four},
        {insuranceBet, One, Two},
        {win3handsInRow19_20_21},
        {winAtAllTable},
        {BreakPiggy},
        {BuyIaps},
        {Lose3HandsSimultaneously},
        {LostHand21, One, Two},
        {ObtainXachievements, One, Four},
        {PlayHandsInRow, One, Three},
        {PlayTimeTotal, One, Three},
        {completeTutorialMission, One, One},
        {completeXmissions, Two, Four},
        {watchAds, One, Three},
        {spinBronzeLucky},
        {spinSilverLucky},
        {spinGoldLucky},
        {ownRealEstate, One, One},
        {fullUpgradeRealEstate, Two, Four},
    };

    AchievementDetails records{};
    size_t filled = 0;
    for (const auto& [kind, first, last] : kinds) {
        // Both ends are included, so Two to Four gives three records, and None to None gives one.
        // The enum's tiers must have consecutive values for this.
        for (int tier = static_cast<int>(first); tier <= static_cast<int>(last); ++tier) {
            // at() throws if the table yields more records than the array holds; with fewer, the
            // last places would stay at their defaults without notice. The flags start as false
            // and are filled in on loading.
            records.at(filled++) = {kind, static_cast<Tier>(tier)};
        }
    }
    return records;
}

}  // namespace Game
