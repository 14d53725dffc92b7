#pragma once

#include "engine/text/Font.h"
#include "game/Prelude.h"
#include "game/progression/AchievementScriptable.h"
#include "game/state/SavedState.h"

namespace Game {

class AchievementsManager;
class ProgressBar;

/// One row of the achievements screen. It keeps nothing of its own between refreshes: its state follows from
/// the save, so the rows of the lobby and of the table always agree.
class Achievement : public Component {
public:
    enum class States { Unmatched, ReadyToClaim, InProgress, Claimed };

    const AchievementScriptable* Asset = nullptr;
    Ref<AchievementsManager> AchievementManager;
    States State = States::Unmatched;
    float PercentageOfCompletition = 0;

    // Its look, by state
    Ref<Image> Background, BgImage, CheckImage;
    /// Behind the reward: 0 once claimed, 1 while it can be claimed.
    std::vector<Sprite> ListOfBgImages;
    /// Where the reward sits while it can be claimed and once claimed.
    float BgImageReadyY = 0, BgImageClaimedY = 0;
    Color ColorReadyToClaim, ColorInProgress, ColorClaimed;
    Color ColorTextLightBlue, ColorTextDarkYellow, ColorBgImageYellow;
    Ref<Text> Name, Description, RewardText;
    /// "37 / 100" on the bar.
    Ref<Text> CounterText;
    Font ConsendedBoldWhiteGlow, ConsendedBoldYelowGlow, ConsendedBold;
    Ref<ProgressBar> Bar;
    Ref<Button> ClaimButton;

    /// Evaluates the row against the save, and draws it.
    void SetAchievement();
    void GetPercentageOfCompletetion();
    bool GetIfAchievementAlreadyNotify() const;
    void SetNotifyStatusToTrue() const;
    /// Pays the reward once, however often it is pressed.
    void ClaimReward();
    /// A hidden row shows only once it can be claimed, and from then on.
    bool IsHidden() const;
    /// The name of its claim button: "Claim:" and its kind, with the tier's number if it has tiers.
    static std::string ClaimButtonName(const AchievementScriptable& asset);

    // What the save says of a row

    static States StateOf(const AchievementScriptable& asset);
    /// The player has been told that it can be claimed.
    static bool IsAnnounced(const AchievementScriptable& asset);
    static void Announce(const AchievementScriptable& asset);
    /// How far its counter has got. A tier once announced counts as reached for good: the hands-in-a-row
    /// counter falls back to 0 when the player leaves the table, and a reward earned must not go with it.
    static int32_t ProgressOf(const AchievementScriptable& asset);

private:
    /// The row's slot record: the first of the save's records with its kind and tier, or null if none matches.
    /// The records are the save's own, so the row reads them afresh at every look.
    static const SavedState::AchievementDetail* UpdateListOfSaveAccordingAchievement(
        const AchievementScriptable& asset);
    static int32_t CounterOf(AchievementScriptable::Achievement kind);
    /// Sets a flag on every record of its kind and tier, and saves.
    static void MarkRecords(const AchievementScriptable& asset, bool SavedState::AchievementDetail::*flag);

    void Draw();
    void DrawReady();
    void DrawInProgress();
    void DrawClaimed();

    /// How a row of one state looks. A row without a picture behind its reward hides it at once.
    struct Look {
        Color background;
        bool checked = false;
        std::optional<size_t> sprite = {};
        float y = 0;
        Color tint = {};
        Font font;
        Color text;
    };
    void DrawLook(const Look& look);
    std::string RewardAmount() const;
    bool PaysVip() const { return Asset->RewardType == AchievementScriptable::Reward::VipPoints; }
};

/// The order of the screen: ready rows, then those in progress, then the claimed; the most advanced first.
struct Comp {
    bool operator()(const Achievement* x, const Achievement* y) const;
};

}  // namespace Game
