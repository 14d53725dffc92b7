#pragma once

#include "game/Prelude.h"

namespace Game {

class Achievement;
class CollectAnim;
class Profile;
class ScreenMotion;

/// Steps to add to the achievement counters.
struct AchievementCounts {
    int playedHands = 0;
    int blackjackHearth = 0;
    int blackjackClubs = 0;
    int blackjackDiamonds = 0;
    int blackjackSpades = 0;
    int blackjackXtimes = 0;
    int winSimultaneously = 0;
    int splitCards = 0;
    int winAfterDouble = 0;
    int loseAfterDouble = 0;
    int insuranceBet = 0;
    int winHandsInRow19_20_21 = 0;
    int winAtAllTable = 0;
    int breakPiggy = 0;
    int buyIaps = 0;
    int loseSimultaneously = 0;
    int loseWhileHave21 = 0;
    int obtainAchievements = 0;
    int handInRow = 0;
    int totalTimeInHour = 0;
    int completeTutorialMission = 0;
    int completeMission = 0;
    int adsWatched = 0;
    int bronzeLucky = 0;
    int silverLucky = 0;
    int goldLucky = 0;
    int ownRealEstate = 0;
    int fullUpgradeRealEstate = 0;
};

/// The achievement counters, the rows that claim their rewards, and the screen that shows them.
class AchievementsManager : public Component {
public:
    static constexpr int Columns = 4;
    static constexpr float ColumnWidth = 470, LineHeight = 315;
    static constexpr int ClaimIcons = 10;

    Ref<ScreenMotion> Achievements;
    /// Holds the rows, four to a line.
    Ref<Object> ContainerForScroll;
    Ref<ScrollView> Scroll;
    Ref<Button> UpArrowButton;
    /// The profile header, which the screen brings above itself; it carries a SharedHeader.
    Ref<Object> Profile;
    Ref<Game::Profile> Header;
    /// The badge on the lobby's button, faded as one; it pulses while a row can be claimed.
    Ref<CanvasGroup> ExclamationMarkOpenAchievementBtn;
    std::vector<Ref<Achievement>> ListOfAchievements;
    Ref<CollectAnim> Flight;
    std::vector<Template> ListOfChipsAnim, ListOfVipsAnim;

    void AddToAchievements(const AchievementCounts& counts);
    /// The marketing tool's report: some hands, splits and one achievement.
    void TestAddToAchievements() { AddToAchievements({.playedHands = 20, .splitCards = 5, .obtainAchievements = 1}); }
    /// Refreshes every row and the badge.
    void SetAchievements();

    /// Opening it again while it is open only refreshes its rows.
    void OpenAchievementsButton();
    void BackAchievementsBtn();
    bool IsOpen() const;
    void ExclamationMarkShow();
    /// Shows the rows that are not hidden, in the order of Comp.
    void SortAndRepositionAchievements(bool glide = false);
    void AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject, const Object& fromWhereAnimate);

    /// A claim re-sorts the rows, and a second tap must not claim the row that slides under the finger.
    bool ClaimsHeld() const;
    void HoldClaims();

    void OnCreate() override;
    void OnStart() override;

private:
    void HideHidenAchievements();
    void ShowUpArrow();
    void ShowProfile(bool show);

    std::optional<bool> upArrowShown;
    double claimsHeldUntil = 0;
};

}  // namespace Game
