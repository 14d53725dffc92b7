/*
 * Turns a completed mission into its payout and shows the result. DrawClaimButton, called from
 * CheckIfComplete, wires the button to PayOut or BuyMission by the mission's condition; PayOut
 * then claims at once or goes through a rewarded advertisement and ClaimAfterAd. Both routes run
 * Reward, ReportClaim and MoveOn in that order, because MoveOn changes the count that the report
 * reads. Reward saves the new totals before it starts an animation, so the payout does not wait
 * for icons to land. It also dereferences RealPlayer, which both routes check beforehand.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/progression/Tutorial.h"
#include "game/services/Analytics.h"
#include "game/shell/PopupController.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Player.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

using Mission = MissionScriptableObject;

/// The claim button is see-through until there is something to claim; its labels show the reward meanwhile.
constexpr float IdleFaceAlpha = 1.0f / 255;
constexpr float IconScale = 0.8f;
/// Off the top of the screen, where the banners wait.
constexpr float BannerAway = 1200;

// Indexed by the mission's type for the analytics report, so the order must match the enumeration.
constexpr std::array<const char*, 4> ListNames{"Tutorial", "Low", "Mid", "High"};

bool PropertyOwned() {
    return SaveSystem::Instance->ListOfProperties[0] > 0;
}

// A bought mission is reported as "Iap", and a value outside the enumeration as "Free".
const char* ConditionName(int32_t condition) {
    switch (condition) {
        case Mission::AfterAd: return "Ad";
        case Mission::Bought: return "Iap";
        default: return "Free";
    }
}

Zelmor::Sdk::AdsManager& Ads() {
    return Zelmor::Sdk::ZelmManager::I->AdsManager();
}

}  // namespace

// Gives 0 for a property, so Reward and RewardText put PropertyOwnedReward in its place. The
// product is cut to a whole number: a reward of 150 at a multiplier of 1.25 makes 187.5 and pays
// 187.
int32_t Missions::Multiplier(const Mission& mission) const {
    if (mission.Property) return 0;
    const int level = GameUtil::GetIndexOfVipFromVipPoints(SaveSystem::Instance->VipPoints);
    return static_cast<int32_t>(static_cast<float>(mission.Reward) * GameEconomy::ListOfMissionsMultiplier[level]);
}

std::string Missions::GetSpriteString(const Mission& mission) {
    return mission.VipPoint ? "<sprite=\"chip_vip2\" name=\"vip\">" : "<sprite=\"chip_vip2\" name=\"chip\">";
}

std::string Missions::ProductKey() const {
    const int table = SaveSystem::Instance->Table;
    // True for counts of 14, 29, 44 and so on, the last mission of each cycle. The list is not
    // looked at here, so the tutorial's fifteenth mission passes too; the key matters only for a
    // Bought mission, which the loader refuses in the tutorial.
    const bool fifteenth = (MissionCounter + 1) % static_cast<int32_t>(Mission::PerList) == 0;
    if (!fifteenth || table < 0 || table > 5) return {};
    constexpr std::array keys{SdksInitialization::blackjackMission1, SdksInitialization::blackjackMission2,
                              SdksInitialization::blackjackMission3};
    // Two neighbouring tables share a product: 0 and 1 take the first key, 2 and 3 the second, 4
    // and 5 the third.
    return keys[table / 2];
}

// Once a property is owned, a property mission pays chips like any other.
std::string Missions::RewardText(const Mission& mission) const {
    if (mission.Property && !PropertyOwned()) {
        return Format("<nobr><uppercase>{0}",
                      Translate(mission.Condition == Mission::AfterAd ? "Property.CoffeeShop" : "Mission.CoffeeShop"));
    }
    const int32_t amount = mission.Property ? PropertyOwnedReward : Multiplier(mission);
    // A default mission has VipPoint unset, so a property mission that pays chips shows the chip
    // picture.
    const std::string icon = mission.Property ? GetSpriteString(Mission{}) : GetSpriteString(mission);
    return Format("<nobr>{0} {1}", icon, GameUtil::IntToTextShortCut(amount));
}

// Builds the button anew on each call, undoing what an earlier mission left on it. The scene
// object must carry the button, image and both animations, and its first two children must have
// texts, since these are used without a check. With no active mission the button stays as it was.
void Missions::DrawClaimButton(bool complete) {
    const Mission* mission = ActiveMission();
    if (!MissionClaimButton || !mission) return;
    Object& button = *MissionClaimButton;
    Button& press = *button.Get<Button>();
    Image& face = *button.Get<Image>();
    Text& main = *button.Child(0).Get<Text>();
    Text& reward = *button.Child(1).Get<Text>();
    // Without this, each redraw would add one more handler, and a single press would run them all.
    press.OnClick.RemoveAll();
    // The name and the sprite are put back because the Bought case below replaces both.
    button.Name = "Mission";
    face.Sprite = ClaimSprite;
    reward.Set(RewardText(*mission));

    if (!complete) {
        press.Interactable = press.ShowsState = false;
        face.Tint.a = IdleFaceAlpha;
        main.Set(Format("{0}", Translate("Mission.Reward")));
        button.Get<ScaleAnim>()->StopAnimation();
        button.Get<ShakeAnim>()->StopAnimation();
        return;
    }

    const std::string key = ProductKey();
    press.Interactable = press.ShowsState = true;
    switch (mission->Condition) {
        case Mission::Free:
            main.Set(Format("<alpha=#FF>{0}", Translate("Mission.Claim")));
            press.OnClick.Add(this, [this] { PayOut(FreeClaim); });
            break;
        case Mission::AfterAd:
            main.Set(Format("<nobr><sprite=\"ads\" name=\"ads\"><alpha=#FF> {0}</nobr>", Translate("Mission.Claim")));
            press.OnClick.Add(this, [this] { PayOut(AdClaim); });
            break;
        case Mission::Bought:
            // The data puts a bought mission only fifteenth in a stake list, where it has a product.
            if (key.empty()) {
                press.Interactable = false;
                break;
            }
            button.Name = "Buy:" + key;
            face.Sprite = BuySprite;
            main.Set(Format("<alpha=#AA>{0}", Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(key)->ActiveItem().Price()));
            press.OnClick.Add(this, &Missions::BuyMission);
            break;
        default: press.Interactable = false;
    }
    face.Tint.a = 1;
    button.Get<ScaleAnim>()->StartAnimation();
    button.Get<ShakeAnim>()->StartAnimation();
}

// A free or bought claim is paid within this call, while an advertisement claim is paid later,
// from the callback. An unseated player gets the popup and nothing else happens.
void Missions::PayOut(int type) {
    if (!RealPlayer) return Get<PopupController>()->PopupNotEnoughtSpawn(Translate("Mission.HaveToSit"));
    if (IsComplete()) {
        if (type == AdClaim) {
            // Here() is taken now, before the advertisement runs, so that the callback can tell
            // whether the same mission is still active when it ends.
            Ads().ShowRewardedAd("Mission", [self = Ref(*this), claimed = Here()] {
                if (self) self->ClaimAfterAd(claimed);
            });
        } else {
            Claim(type);
        }
    }
    if (Tutorial* tutorial = Get<Tutorial>()) tutorial->Report(Tutorial::Moment::MissionClaimed);
}

// The seat comes first: a player who is not seated pays nothing for a mission that cannot be paid out.
void Missions::BuyMission() {
    // Starts the purchase and pays nothing itself: the count and the progress stay as they are,
    // and the reward waits for a PayOut call.
    if (!RealPlayer) return Get<PopupController>()->PopupNotEnoughtSpawn(Translate("Mission.HaveToSit"));
    const std::string key = ProductKey();
    if (!IsComplete() || key.empty()) return;
    if (!Zelmor::Sdk::ZelmManager::I->GetIAPItemByKey(key)->AddProduct()) return;
    SoundManager::Instance->ShopBuy();
    Log::Info("kupene misie");
}

void Missions::Claim(int type) {
    // Dereferenced without a check, so the caller must have found IsComplete true, which also
    // proves that a mission is active.
    const Mission& mission = *ActiveMission();
    Reward(mission);
    ReportClaim(mission);
    // Of the claims made here, bought ones and those that pay VIP points show no interstitial. A
    // free property mission does, as its VipPoint is unset.
    if (type == FreeClaim && !mission.VipPoint) {
        Ads().ShowInterstitial("Mission", [self = Ref(*this)] {
            if (!self) return;
            if (auto* popups = self->Get<PopupController>()) popups->InterstitialPopup();
            self->Get<AchievementsManager>()->AddToAchievements({.adsWatched = 1});
        });
    }
    MoveOn();
}

// The advertisement may end after the mission was claimed some other way, or after the scene has gone.
void Missions::ClaimAfterAd(Position claimed) {
    // Both the list and the count are compared, as count 3 in Low and count 3 in Mid are different
    // missions. A claim made in the meantime has raised the count, so the same mission is not paid
    // twice.
    if (claimed != Here() || !IsComplete() || !RealPlayer) return;
    const Mission& mission = *ActiveMission();
    Reward(mission);
    ReportClaim(mission);
    MoveOn();
    Get<AchievementsManager>()->AddToAchievements({.adsWatched = 1});
}

void Missions::Reward(const Mission& mission) {
    SaveSystem& save = *SaveSystem::Instance;
    Player& seat = *RealPlayer;
    // Only the first property mission takes this branch. It raises the entry that PropertyOwned
    // reads, so later ones fall through to the last branch and pay 25,000 chips.
    if (mission.Property && !PropertyOwned()) {
        Log::Info("Property reward");
        ++save.ListOfProperties[0];
        save.Save();
        AnimateProperty();
    } else if (mission.VipPoint && !mission.Property) {
        save.VipPoints += Multiplier(mission);
        // The seat is given the saved total rather than the increase, so the two figures agree
        // after the payout.
        seat.PlayerVipPoints = save.VipPoints;
        save.Save();
        AnimateClaim(FlyingIcons, VipToAnimate, seat.PlayerAvatar);
    } else {
        save.ChipsInGame += mission.Property ? PropertyOwnedReward : Multiplier(mission);
        seat.PlayerChips = save.ChipsInGame;
        save.Save();
        AnimateClaim(FlyingIcons, ChipToAnimate, seat.ChipBalanceGO);
    }
}

void Missions::ReportClaim(const Mission& mission) {
    // The level sent is the running one, not the place in the list: the first mission of a second
    // cycle goes out as 16. This has to be read before MoveOn raises the count.
    Analytics::Missions(ListNames.at(static_cast<size_t>(mission.Type)), MissionCounter + 1,
                        ConditionName(mission.Condition));
    AchievementsManager& achievements = *Get<AchievementsManager>();
    // A tutorial claim counts towards both achievements, its own and the general one below.
    if (mission.Type == Mission::type::Tutorial) achievements.AddToAchievements({.completeTutorialMission = 1});
    achievements.AddToAchievements({.completeMission = 1});
}

void Missions::MoveOn() {
    // Progress is cleared and the count raised before CheckIfComplete, which stores both. If the
    // old progress were still there, it would be saved as the next mission's and might complete it
    // at once.
    TempAmountCounter = 0;
    ++MissionCounter;
    CheckIfComplete();
    SoundManager::Instance->Claim();
}

void Missions::AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject, const Ref<Object>& target) {
    if (!Flight || !MissionClaimButton || !target) return;
    // Icons of an earlier flight may still be in the holder. Counting them first lets the loop
    // below scale just the ones that Fly adds: with 4 present and 10 added, it covers indices 4 to
    // 13.
    const size_t before = Flight->Canvas->Child(1).ChildCount();
    Flight->Fly(ListOfObject, *MissionClaimButton, *target, LoopCount, {.owner = this, .landed = [this](bool last) {
                                                                            // The landing callback does its work for the last
                                                                            // icon alone, and looks at RealPlayer again because
                                                                            // the seat may have changed during the flight.
                                                                            if (!last || !RealPlayer) return;
                                                                            SoundManager::Instance->ChipMove();
                                                                            RealPlayer->SetChips();
                                                                            RealPlayer->SetVipImage();
                                                                        }});
    Object& icons = Flight->Canvas->Child(1);
    for (size_t index = before; index < icons.ChildCount(); ++index) icons.Child(index).Scale = {IconScale, IconScale};
}

void Missions::AnimateProperty() {
    if (PrefabForPropertyAnim) Start(AnimPropertyDestroy());
}

// The steps run one after another, and their times add up to 3.8 seconds. The holder is switched
// on first and off last, and the starting tint and position are set on each run because the
// objects are reused.
Routine Missions::AnimPropertyDestroy() {
    Object& holder = *PrefabForPropertyAnim;
    Image& dimmer = *holder.Child(0).Get<Image>();
    Object& banner = holder.Child(1);
    holder.SetActive(true);
    holder.SetAsLastSibling();
    dimmer.Tint.a = 0;
    banner.SetLocalPosition({0, BannerAway});
    co_await dimmer.Fade(0.7f, 0.4f);
    co_await banner.LocalMoveY(0, 0.4f).Ease(OutBack);
    if (ParticleMissionProperty) {
        ParticleMissionProperty->Owner().SetActive(true);
        ParticleMissionProperty->Play();
    }
    co_await Seconds(2);
    co_await banner.LocalMoveY(BannerAway, 0.6f);
    co_await dimmer.Fade(0, 0.4f);
    if (ParticleMissionProperty) ParticleMissionProperty->Owner().SetActive(false);
    holder.SetActive(false);
}

// Ends at once when the scene has no banner. Running tweens are stopped and the scale and alpha
// reset first, so a banner still on its way out can start over.
Routine Missions::ShowCompleted() {
    if (!CompletedBanner) co_return;
    Object& banner = *CompletedBanner;
    CanvasGroup& look = *banner.Get<CanvasGroup>();
    banner.KillTweens();
    banner.SetActive(true);
    banner.Scale = {0.6f, 0.6f};
    look.Alpha = 0;
    SoundManager::Instance->VipUpgrade();
    // Not awaited, so the fade runs alongside the scaling below and is over first, after 0.2 of
    // its 0.35 seconds.
    look.Fade(1, 0.2f);
    co_await banner.ScaleTo(1, 0.35f).Ease(OutBack);
    co_await Seconds(1.6f);
    co_await look.Fade(0, 0.3f);
    banner.SetActive(false);
}

}  // namespace Game
