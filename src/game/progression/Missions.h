#pragma once

#include "game/Prelude.h"
#include "game/progression/MissionScriptableObject.h"

namespace Game {

class CollectAnim;
class Player;
class ProgressBar;

/// What has just happened at the table, for the active mission to count.
struct MissionCounts {
    int64_t handsCount = 0, bet = 0, win = 0, blackjack = 0, playThreehandAtOnce = 0;
    int64_t split = 0, surrender = 0, doubleDown = 0, buyEstate = 0;
};

/// The one mission that the player works on at the table, its strip, and its claim.
/// Each list has its own saved count of claims and progress; the list in use follows the table's stakes once the
/// tutorial's list is done, and cycles after its fifteenth mission while the level shown keeps growing.
class Missions : public Component {
public:
    using List = std::vector<MissionScriptableObject>;
    using Mission = MissionScriptableObject;

    /// Chips that a property mission pays once a property is owned.
    static constexpr int32_t PropertyOwnedReward = 25'000;
    static constexpr int FlyingIcons = 10;

    // The strip, from the scene.

    /// Its first child is the main label and its second the reward label.
    Ref<Object> MissionClaimButton;
    /// The claim button's face: to claim, and to buy.
    Sprite ClaimSprite, BuySprite;
    Ref<ProgressBar> FillBar;
    Ref<Text> LevelText, ActualMissionText;
    /// Drops in when the active mission is done.
    Ref<Object> CompletedBanner;
    /// Its first child dims the table and its second is the banner of a new property.
    Ref<Object> PrefabForPropertyAnim;
    Ref<ParticleSystem> ParticleMissionProperty;
    Ref<CollectAnim> Flight;
    std::vector<Template> ChipToAnimate, VipToAnimate;

    List TutorialMissions, LowMissions, MidMissions, HighMissions;

    // The active mission, which is (*MissionObject)[MissionCounterTemp].

    /// Empty until a list is chosen.
    const List* MissionObject = &NoMissions;
    /// Missions claimed from the active list: the level shown, less one.
    int32_t MissionCounter = 0;
    int32_t MissionCounterTemp = 0;
    /// The active mission's progress, up to its goal.
    int32_t TempAmountCounter = 0;
    /// The human's own seat; until the human sits down, a claim only asks them to.
    Ref<Player> RealPlayer;

    // Progress: Missions.cpp

    /// Chooses the list for the table and loads its count and progress.
    void AssingMission();
    /// Counts the one figure that the active mission asks for, up to its goal.
    void MissionCounterPlusOne(const MissionCounts& counts);
    /// Saves, and draws the strip again.
    void CheckIfComplete();
    /// The marketing tool's step: a tenth of the active mission's goal.
    void SpinPlusOneTestButton();
    /// Null while no list is chosen.
    const Mission* ActiveMission() const;
    bool IsComplete() const;

    // Claim: MissionsClaim.cpp

    enum PayOutType { FreeClaim, AdClaim, BoughtClaim };
    /// Claims the active mission, if it is complete and the human is seated. A bought claim comes from the product.
    void PayOut(int type);
    /// What the mission pays at the player's VIP level; 0 for a property.
    int32_t Multiplier(const Mission& mission) const;
    /// The inline picture of the mission's reward.
    static std::string GetSpriteString(const Mission& mission);
    /// The product that the fifteenth mission of a stake list is bought with; empty for any other.
    std::string ProductKey() const;

    void OnStart() override;
    void OnDestroy() override;

private:
    static inline const List NoMissions;

    /// The place of a mission: claims made for one that is no longer active pay nothing.
    struct Position {
        const List* list;
        int32_t counter;
        bool operator==(const Position&) const = default;
    };
    Position Here() const { return {MissionObject, MissionCounter}; }

    // Missions.cpp
    void StoreCounter();
    void DrawLevelText();
    void DrawGoalText();
    void AnimateProgresBar();

    // MissionsClaim.cpp
    void DrawClaimButton(bool complete);
    std::string RewardText(const Mission& mission) const;
    void BuyMission();
    void Claim(int type);
    void ClaimAfterAd(Position claimed);
    /// Pays the mission into the save and flies its icons to the seat.
    void Reward(const Mission& mission);
    void ReportClaim(const Mission& mission);
    void MoveOn();
    void AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject, const Ref<Object>& target);
    void AnimateProperty();
    Routine AnimPropertyDestroy();
    Routine ShowCompleted();

    bool wasComplete = false;
};

}  // namespace Game
