/*
 * Runs the two timed packs, the free-chips wallet and the ways in to other offers on one saved
 * state. OnStart brings that state up to date and picks the icons; from then on every fixed update
 * counts the packs down and refreshes the wallet. A pack's flags change when it starts, runs out
 * or is bought, and SetScene must follow each change to bring icons and wallet in line. The
 * wallet's claims raise the saved balance first; AnimateClaim and ChipsLanded only show it
 * afterwards.
 */
#include "game/shop/SpecialOffersManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/Tutorial.h"
#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shop/OutOfChipsManager.h"
#include "game/shop/SpecialOfferPopup.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

namespace Ticks = Zelmor::Sdk::Ticks;

/// At the table a pack icon waits off the left edge.
constexpr float IconAway = -300, IconSlide = 0.4f;
constexpr int64_t TicksPerDay = 24 * Ticks::PerHour;

SaveSystem& Save() {
    return *SaveSystem::Instance;
}

// While a pack runs, spawned is set and expired is not; its end or its purchase swaps the two.
// Before the first start neither is set.
bool StarterActive() {
    return Save().StarterPackSpawned && !Save().StarterPackExpired;
}

bool GoldenActive() {
    return Save().GoldenPackSpawned && !Save().GoldenPackExpired;
}

/// The end of a pack that starts now. Without trusted time the device's clock stands in, so that the pack runs
/// its course rather than ending at the first trusted check.
void EndPackIn(UtcTicks& end, int minutes, void (WorldTime::*trustedSetter)()) {
    if (WorldTime::Trusted()) return (WorldTime::Instance.Get()->*trustedSetter)();
    // The starter pack's 2,880 minutes make 172,800 seconds, so its end lies 48 hours after the
    // device's now; the golden pack's 1,440 minutes make 24 hours.
    end = WorldTime::NowTicks() + minutes * 60 * Ticks::PerSecond;
    Save().Save();
}

}  // namespace

// The two menu calls come before SetScene and the VIP bundle because in the lobby they run
// TimeChecker: under trusted time, a pack that is over loses its flags there, and so neither gets
// an icon nor holds back the bundle.
void SpecialOffersManager::OnStart() {
    sceneManager = Owner();
    if (PurseGO) PurseGO->Get<Button>()->OnClick.Add(this, &SpecialOffersManager::AdsButton);
    StarterPackMenuOpenCounter();
    GoldenPackMenuOpen();
    SetScene(false);
    ShowVipBundlePack();
}

void SpecialOffersManager::OnFixedUpdate() {
    TimeChecker();
    SetWallet();
}

bool SpecialOffersManager::InLobby() const {
    return App::Current().Scenes.ActiveName() == "Menu";
}

// Lobby entries

void SpecialOffersManager::StarterPackMenuOpenCounter() {
    SaveSystem& save = Save();
    if (!InLobby() || save.FirstGame) return;
    TimeChecker();
    // Lobby visits during the first game are not counted. With StarterPackOpenOnMenuCount at 2,
    // the first counted visit brings the counter to 1 and starts nothing; the second asks for the
    // pack, whose popup follows after 0.2 seconds.
    ++save.MenuOpenedCounter;
    save.Save();
    if (!save.StarterPackSpawned && !save.StarterPackExpired) {
        if (save.MenuOpenedCounter >= GameEconomy::StarterPackOpenOnMenuCount) Start(SpawnSpecialInTime(true, 0.2f));
        return;
    }
    if (StarterActive() && save.StarterPackForceOpen - WorldTime::NowTicks() <= 0) {
        WorldTime::Instance->ForceOpenStarterPackAfterTime();
        StarterPackButton();
    }
}

void SpecialOffersManager::GoldenPackMenuOpen() {
    if (!InLobby() || Save().FirstGame) return;
    TimeChecker();
    if (GoldenActive() && Save().GoldenPackForceOpen - WorldTime::NowTicks() <= 0) {
        WorldTime::Instance->ForceOpenGoldenPackAfterTime();
        GoldenPackButton();
    }
}

// Countdowns and icons

void SpecialOffersManager::TimeChecker() {
    // Without trusted time the labels stand still and no pack expires, even if the device's clock
    // is past the end.
    if (!WorldTime::Trusted()) return;
    SaveSystem& save = Save();
    const auto count = [&](bool active, UtcTicks end, const Ref<Text>& label, bool& spawned, bool& expired) {
        if (!active) return;
        if (const UtcTicks remaining = end - WorldTime::NowTicks(); remaining > 0) {
            if (label) label->Set(SpecialOfferCountdown(remaining));
            return;
        }
        // Both names refer into the save. With them changed, the active test fails at the next
        // update, so the end is saved and the icons are redrawn once.
        spawned = false;
        expired = true;
        save.Save();
        SetScene(false);
    };
    count(StarterActive(), save.resetStarterPackTicks, StarterTimeText, save.StarterPackSpawned,
          save.StarterPackExpired);
    count(GoldenActive(), save.resetGoldenPackTicks, GoldenTimeText, save.GoldenPackSpawned, save.GoldenPackExpired);
}

// In the lobby the golden branch runs second, so its icon wins should both packs be active. At the
// table the wallet is left alone, and the icons slide instead of switching.
void SpecialOffersManager::SetScene(bool openNow) {
    const SaveSystem& save = Save();
    const auto show = [](const Ref<Object>& object, bool on) {
        if (object) object->SetActive(on);
    };
    if (InLobby()) {
        if (StarterActive()) {
            show(StarterPackGO, true);
            show(PurseGO, false);
            show(GoldenPackGO, false);
        } else if (!save.StarterPackSpawned) {
            show(StarterPackGO, false);
            show(PurseGO, true);
        }
        if (GoldenActive()) {
            show(StarterPackGO, false);
            show(PurseGO, false);
            show(GoldenPackGO, true);
        } else if (!save.GoldenPackSpawned) {
            show(GoldenPackGO, false);
            show(PurseGO, true);
        }
        // With the starter pack active and no golden pack, the golden branch has just shown the
        // wallet again. This hides it, so that the wallet does not stand beside a pack's icon.
        if (save.StarterPackSpawned || save.GoldenPackSpawned) show(PurseGO, false);
    } else {
        if (StarterPackGO) {
            if (StarterActive()) show(GoldenPackGO, false);
            SlideIcon(*StarterPackGO, StarterActive());
        }
        if (GoldenPackGO) {
            if (GoldenActive()) show(StarterPackGO, false);
            SlideIcon(*GoldenPackGO, GoldenActive());
        }
    }

    if (!openNow) return;
    if (save.GoldenPackSpawned && !save.StarterPackSpawned) {
        GoldenPackButton();
    } else if (save.StarterPackSpawned && !save.GoldenPackSpawned) {
        StarterPackButton();
    }
}

// Showing puts the icon at the edge before it moves in. Hiding keeps the object active until the
// movement ends, since switching it off at once would cut the slide short; an icon already hidden
// is left alone.
void SpecialOffersManager::SlideIcon(Object& icon, bool show) {
    if (show) {
        icon.AnchoredPosition.x = IconAway;
        icon.SetActive(true);
        icon.MoveX(0, IconSlide);
    } else if (icon.IsActive()) {
        icon.MoveX(IconAway, IconSlide).Then(this, [icon = Ref(icon)] {
            if (icon) icon->SetActive(false);
        });
    }
}

// Spawning

packCanBeSpawned SpecialOffersManager::StarterPackCanBeSpawned() const {
    // An expired starter pack gets Yes here. That it comes only once is kept by
    // StarterPackMenuOpenCounter, which tests the expired flag before it starts the routine.
    const SaveSystem& save = Save();
    if (save.FirstGame) return packCanBeSpawned::TutorialIsRunning;
    if (GoldenActive()) return packCanBeSpawned::GoldenIsActive;
    if (!save.StarterPackSpawned) return packCanBeSpawned::Yes;
    return save.StarterPackExpired ? packCanBeSpawned::Yes : packCanBeSpawned::StarterIsActive;
}

// The order matters to SpawnSpecialInTime, which answers each result differently: a running pack
// is reported before the cooldown, so the player sees that pack and not the out-of-chips offer.
packCanBeSpawned SpecialOffersManager::GoldenPackCanBeSpawned() const {
    const SaveSystem& save = Save();
    if (save.FirstGame) return packCanBeSpawned::TutorialIsRunning;
    if (StarterActive()) return packCanBeSpawned::StarterIsActive;
    if (save.GoldenPackSpawned) return packCanBeSpawned::GoldenIsActive;
    // The cooldown runs on the device's clock, trusted or not.
    if (save.GoldenPackCooldown - WorldTime::NowTicks() > 0) return packCanBeSpawned::PackCooldown;
    return packCanBeSpawned::Yes;
}

void SpecialOffersManager::GoldenPackSpawn(float time) {
    Start(SpawnSpecialInTime(false, time));
}

Routine SpecialOffersManager::SpawnSpecialInTime(bool starterPack, float time) {
    SaveSystem& save = Save();
    if (save.FirstGame) co_return;
    if (starterPack) {
        if (StarterPackCanBeSpawned() != packCanBeSpawned::Yes) co_return;
        save.StarterPackSpawned = true;
        save.Save();
        EndPackIn(save.resetStarterPackTicks, GameEconomy::StarterPackMinutes, &WorldTime::GetStarterPackResetDate);
    } else {
        // What stands in the way decides what the player sees instead: the popup of the running
        // pack, or the out-of-chips offer during the cooldown. The switch does not leave the
        // routine; the test after it does.
        switch (GoldenPackCanBeSpawned()) {
            case packCanBeSpawned::StarterIsActive: StarterPackButton(); break;
            case packCanBeSpawned::GoldenIsActive: GoldenPackButton(); break;
            case packCanBeSpawned::PackCooldown:
            case packCanBeSpawned::LowerVipRequired:
                if (OutOfChipsManager* outOfChips = Get<OutOfChipsManager>()) outOfChips->SpawnOutOfChip();
                break;
            default: break;
        }
        if (GoldenPackCanBeSpawned() != packCanBeSpawned::Yes) co_return;
        // An earlier golden pack left this flag set. Unless it is cleared, GoldenActive stays
        // false for the new pack, which would get no icon and no countdown.
        save.GoldenPackExpired = false;
        save.GoldenPackSpawned = true;
        save.Save();
        EndPackIn(save.resetGoldenPackTicks, GameEconomy::GoldenPackMinutes, &WorldTime::GetGoldenPackResetDate);
        WorldTime::Instance->GoldenPackCooldown();
    }
    // Flags and end time are settled before the wait, so leaving the scene during the delay costs
    // the popup but not the pack.
    co_await Seconds(time);
    SetScene(true);
}

// The popups

void SpecialOffersManager::Open(const Ref<Object>& popup) {
    if (!popup) return;
    SpecialOfferPopup& offer = *popup->Get<SpecialOfferPopup>();
    offer.OfferManager = this;
    offer.OpenButton();
}

void SpecialOffersManager::StarterPackButton() {
    Open(StarterPackPopup);
}

void SpecialOffersManager::GoldenPackButton() {
    Open(GoldenPackPopup);
}

// The tutorial teaches the tables first, whatever the player's VIP level.
void SpecialOffersManager::ToHigherTablePackButton() {
    const SaveSystem& save = Save();
    // VipPointsGold is 5,000: a player with 4,999 points still gets the offer, one with 5,000 does
    // not.
    if (!save.FirstGame && save.VipPoints < GameEconomy::VipPointsGold) Open(ToHigherTablePackPopup);
}

void SpecialOffersManager::GameRulePackButton() {
    if (!Save().RulesBlackjack) Open(GameRulePackPopUp);
}

void SpecialOffersManager::StarterPackAnim(SpecialOfferPopup& seller) {
    AnimateClaim(CollectAnim::UsualCount, ListForAnimStarterPack, seller.BuyBtn->Owner());
    seller.CloseButton();
    SaveSystem& save = Save();
    save.StarterPackSpawned = false;
    save.StarterPackExpired = true;
    save.Save();
    SetScene(false);
}

// The higher-table offer sells the golden pack's product without being the golden pack.
void SpecialOffersManager::GoldPackAnim(SpecialOfferPopup& seller) {
    AnimateClaim(CollectAnim::UsualCount, ListForAnimGoldenPack, seller.BuyBtn->Owner());
    seller.CloseButton();
    if (seller.Type == SpecialOfferPopup::SpecialOfferType::ToHigherTablePack) return;
    SaveSystem& save = Save();
    save.GoldenPackSpawned = false;
    save.GoldenPackExpired = true;
    save.Save();
    SetScene(false);
}

// The access pack

accessPackCanBeShown SpecialOffersManager::CanShowAccessPack() const {
    if (StarterActive()) return accessPackCanBeShown::StarterIsActive;
    const UtcTicks bought = Save().AccessPackLastBuyTicks;
    // Day numbers are compared, not a span of 24 hours: if the pack is bought one hour before the
    // day turns, it is held back for just that hour. A stored 0 counts as no purchase.
    if (bought != 0 && bought / TicksPerDay == WorldTime::NowTicks() / TicksPerDay)
        return accessPackCanBeShown::PackCooldown;
    return accessPackCanBeShown::Yes;
}

void SpecialOffersManager::AccessPackOffer(int indexOfTable, AccessPack::calledFrom CalledFrom,
                                           std::function<void()> callbackOnClose) {
    if (!WhereToSpawn || !AccessPackOfferPrefab) return;
    Object& popup = WhereToSpawn->Instantiate(AccessPackOfferPrefab);
    popup.Stretched();
    popup.Scale = {1, 1};
    AccessPack& pack = *popup.Get<AccessPack>();
    pack.CallbackOnClose = std::move(callbackOnClose);
    pack.Open(indexOfTable, CalledFrom);
}

// The wallet

void SpecialOffersManager::SetWallet() {
    if (!PurseGO || !PurseGO->IsActiveInHierarchy()) return;
    const SaveSystem& save = Save();
    Button& button = *PurseGO->Get<Button>();
    ShakeAnim* shake = AdIcon ? AdIcon->Get<ShakeAnim>() : nullptr;
    ScaleAnim* pulse = PurseText->Owner().Get<ScaleAnim>();
    // Until the tutorial's gift is claimed the wallet is free whatever the clock says: this passes
    // over both the trusted-time test and the lock.
    const bool tutorialGift = save.FirstGame && !TutorialFirstAdClaimed;
    const UtcTicks locked = save.AdsRw - WorldTime::NowTicks();

    if (!WorldTime::Trusted() && !tutorialGift) {
        PurseText->Set(WorldTime::Instance->ErrorType);
        button.Interactable = false;
        return;
    }
    if (locked > 0 && !tutorialGift) {
        // With 125 seconds left the label gets 2 and 5. Fractions are cut, so during the last
        // second it gets 0 and 0 while the wallet is still locked.
        const int64_t seconds = locked / Ticks::PerSecond;
        PurseText->Set(Format(Translate("Free.ChipsDeactive"), seconds / 60, seconds % 60));
        button.Interactable = false;
        // This method runs at every fixed update. The two flags let the animations stop or start
        // when the state changes, not each time.
        if (!std::exchange(AdBtnSet2, true)) {
            AdBtnSet = false;
            if (shake) shake->StopAnimation();
            if (pulse) pulse->StopAnimation();
        }
        return;
    }
    PurseText->Set(
        Format(Translate("Free.Chips"), GameUtil::ThousandAndMilionToKM(GameUtil::GetAdsRewardAccordingVip())));
    button.Interactable = true;
    if (!std::exchange(AdBtnSet, true)) {
        if (shake) shake->StartAnimation();
        if (pulse) pulse->StartAnimation();
    }
}

void SpecialOffersManager::AdsButton() {
    SaveSystem& save = Save();
    if (save.FirstGame && !TutorialFirstAdClaimed) {
        AdBtnSet = AdBtnSet2 = false;
        if (!std::exchange(save.TutorialWalletCollected, true)) {
            if (Tutorial* tutorial = Get<Tutorial>()) tutorial->WalletClicked();
        }
        // Ends the gift, so the next SetWallet follows the clock and the lock.
        // SetNewTimeRewardedAd is not called on this path, unlike in ClaimWalletReward.
        TutorialFirstAdClaimed = true;
        save.ChipsInGame += GameUtil::GetAdsRewardAccordingVip();
        ++save.AdsCounter;
        save.Save();
        SoundManager::Instance->Claim();
        AnimateClaim(CollectAnim::UsualCount, ListOfChipsAnim, *PurseGO);
        return;
    }
    // The lock is tested again here: the shop's button shares it, and a press may come before the next refresh.
    if (!WorldTime::Trusted() || save.AdsRw - WorldTime::NowTicks() > 0) return;
    const char* placement = InLobby() ? "MainMenu" : "Gameplay";
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd(placement, [self = Ref(*this)] {
        if (self) self->ClaimWalletReward();
    });
}

void SpecialOffersManager::ClaimWalletReward() {
    AdBtnSet = AdBtnSet2 = false;
    if (AchievementsManager* achievements = Get<AchievementsManager>()) {
        achievements->AddToAchievements({.adsWatched = 1});
    }
    SaveSystem& save = Save();
    save.ChipsInGame += GameUtil::GetAdsRewardAccordingVip();
    ++save.AdsCounter;
    save.Save();
    WorldTime::Instance->SetNewTimeRewardedAd();
    SoundManager::Instance->Claim();
    AnimateClaim(CollectAnim::UsualCount, ListOfChipsAnim, *PurseGO);
}

// Flights

Object* SpecialOffersManager::ChipTarget() const {
    // With a dealer present the header is not considered. If no main seat is found the result is
    // null, and AnimateClaim then skips the flight and refreshes the balance at once.
    if (const Dealer* dealer = Get<Dealer>()) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat && seat->IsMainSeat()) return seat->ChipBalanceGO.Get();
        }
        return nullptr;
    }
    const Profile* header = sceneManager ? sceneManager->Get<Profile>() : nullptr;
    return header && header->ChipText ? &header->ChipText->Owner() : nullptr;
}

void SpecialOffersManager::AnimateClaim(int LoopCount, const std::vector<Template>& ListOfObject,
                                        const Object& fromWhereAnimate) {
    Object* target = ChipTarget();
    if (LoopCount <= 0) return;
    // With nowhere to land, as for a player without a seat, the balance still shows what was paid.
    if (!Flight || !target) return ChipsLanded(true);
    Flight->Fly(ListOfObject, fromWhereAnimate, *target, LoopCount,
                {.owner = this,
                 .turned =
                     [this] {
                         if (const Dealer* dealer = Get<Dealer>()) dealer->SetChipsOnEverySeat();
                     },
                 .landed = [this](bool last) { ChipsLanded(last); }});
}

void SpecialOffersManager::ChipsLanded(bool last) {
    // Earlier arrivals are ignored, so the sound plays and the header is refreshed once per
    // flight, at its end.
    if (!last) return;
    SoundManager::Instance->ChipMove();
    if (Profile* header = sceneManager ? sceneManager->Get<Profile>() : nullptr) header->SetChipsAndVip(true, true);
    if (const Dealer* dealer = Get<Dealer>(); dealer && !InLobby()) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTableRound) seat->SetVipImage();
    }
}

}  // namespace Game
