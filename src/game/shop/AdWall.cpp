/*
 * Pays a row of rewards in turn and keeps its progress in the save, where AdWallIndex is the next
 * slot to pay and AdWallTicks the moment the rest ends. Set applies the daily reset and redraws
 * the slots. ShowAd starts an advertisement, whose callback, Reward, pays the slot, moves the
 * index on and, after the last slot, asks WorldTime for a new rest. Meanwhile OnUpdate switches
 * the row between its ready and resting looks.
 */
#include "game/shop/AdWall.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/services/Analytics.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shop/AdWallItem.h"
#include "game/shop/ShopManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/state/WorldTime.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

namespace Ticks = Zelmor::Sdk::Ticks;
using namespace std::chrono;

constexpr float Step = 0.2f, RestingIconScale = 0.65f;
constexpr int64_t PerDay = 24 * Ticks::PerHour;

/// The calendar day of a moment; any number of ticks has one, the unset 0 included.
year_month_day DayOf(UtcTicks ticks) {
    // Integer division rounds towards zero, so a negative remainder takes off one more day: twelve
    // hours before the epoch gives 0 - 1 = -1, the day before it, and not day 0.
    const int64_t day = (ticks - Ticks::AtUnixEpoch) / PerDay - ((ticks - Ticks::AtUnixEpoch) % PerDay < 0 ? 1 : 0);
    return year_month_day{sys_days{days{day}}};
}

}  // namespace

int64_t AdWall::GetRewardByIndex(int index) {
    const int level = GameUtil::GetIndexOfVipFromVipPoints(SaveSystem::Instance->VipPoints);
    return GameEconomy::ListOfAdWallRewards[static_cast<size_t>(level)].at(static_cast<size_t>(index));
}

bool AdWall::IsResetNeeded(UtcTicks today, UtcTicks lastReset, int dayResetInterval) {
    const year_month_day now = DayOf(today), last = DayOf(lastReset);
    // The month is compared first because days of different months cannot be subtracted: from 31
    // January to 1 February the difference would be -30. Within a month and with an interval of 1,
    // the 14th to the 15th is enough.
    if (now.year() != last.year() || now.month() != last.month()) return true;
    return static_cast<int>(static_cast<unsigned>(now.day())) - static_cast<int>(static_cast<unsigned>(last.day())) >=
           dayResetInterval;
}

// By the device's clock, trusted or not: it only brings the order back to the first slot.
void AdWall::EveryDayReset() {
    SaveSystem& save = *SaveSystem::Instance;
    const UtcTicks now = WorldTime::NowTicks();
    if (!IsResetNeeded(now, save.AdWallLastReset, GameEconomy::AdWallResetInterval)) return;
    save.AdWallIndex = 0;
    save.AdWallLastReset = now;
    save.Save();
    Log::Info("Adwall reset");
}

void AdWall::Set() {
    EveryDayReset();
    for (int index = 0; index < static_cast<int>(Items.size()); ++index) {
        AdWallItem& item = *Items[static_cast<size_t>(index)];
        item.AdWallScript = *this;
        item.Set(index);
    }
}

// Without trusted time the row counts as ready, so no countdown is shown from a clock that may be
// wrong. ShowAd tests the trust again and plays nothing until it is there.
bool AdWall::AdIsReady() {
    if (!WorldTime::Trusted()) return true;
    return SaveSystem::Instance->AdWallTicks - WorldTime::NowTicks() <= 0;
}

void AdWall::ShowAd() {
    if (!AdIsReady() || !WorldTime::Trusted()) {
        return GameUtil::AdNotReadyMessage();
    }
    Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd(Analytics::NameOf(Analytics::AdsPlacement::AdWallShop),
                                                             [self = Ref(*this)] { Reward(self); });
}

// The chips are the player's even if the shop has gone while the advertisement played.
void AdWall::Reward(Ref<AdWall> wall) {
    SaveSystem& save = *SaveSystem::Instance;
    SoundManager::Instance->Claim();
    // A saved index outside the row still pays a slot: 7 is held to 4, the last.
    const int slot = std::clamp(save.AdWallIndex, 0, Slots - 1);
    if (wall && wall->ShopManagerScript && static_cast<size_t>(slot) < wall->Items.size()) {
        ShopManager& shop = *wall->ShopManagerScript;
        shop.AnimateClaim(ShopManager::ClaimIcons, shop.ListOfChipsPrefab,
                          wall->Items[static_cast<size_t>(slot)]->Owner());
    }
    // The reward is looked up by slot, before the index moves on.
    save.ChipsInGame += GetRewardByIndex(slot);
    save.AdWallIndex = slot + 1;
    // Paying slot 4 makes the index 5, which wraps to 0 and begins the rest.
    if (save.AdWallIndex >= Slots) {
        save.AdWallIndex = 0;
        if (WorldTime::Instance) WorldTime::Instance->SetNewTimeAdWall();
    }
    save.Save();
    // Redrawn last, since the slots read the new index from the save.
    if (wall) wall->Set();
}

void AdWall::OnUpdate() {
    LockedTimeLeft();
}

// Each look is applied once as its state begins, and again whenever the state comes back: trusted time that returns
// over a resting wall shows it resting again.
void AdWall::LockedTimeLeft() {
    if (AdIsReady()) {
        // AdWallStateSet2 says that the ready look is on, and AdWallStateSet the resting one. Each
        // branch clears the other's flag, so that a change of state applies its look again.
        if (std::exchange(AdWallStateSet2, true)) return;
        AdWallStateSet = false;
        SetAdWallState(true);
        return;
    }
    // The clock is read again here, so the deadline may have passed since the test above; the
    // floor of 0 keeps the countdown from going negative. With 3725 seconds left, the text gets 1,
    // 2 and 5.
    const int64_t left =
        std::max<int64_t>(0, (SaveSystem::Instance->AdWallTicks - WorldTime::NowTicks()) / Ticks::PerSecond);
    TimeLeft->Set(Format("{0}:{1}:{2}", left / 3'600, left / 60 % 60, left % 60));
    // The countdown is renewed on every call, but the tweens start only as the rest begins.
    if (std::exchange(AdWallStateSet, true)) return;
    AdWallStateSet2 = false;
    SetAdWallState(false);
}

void AdWall::SetAdWallState(bool ready) {
    const Color tint = GameUtil::HexToColor(ready ? "#77CC00" : "#FFFFFF");
    Bg->TintTo(tint, Step);
    ButtonBg->TintTo(tint, Step);
    TimeLeft->Fade(ready ? 0 : 1, Step);
    VideoIcon->Owner().Scale = ready ? Vec2{1, 1} : Vec2{RestingIconScale, RestingIconScale};
    VideoIcon->Sprite = VideoIconSprites.at(ready ? 0 : 1);
    ShakeAnim& wiggle = *VideoIcon->Get<ShakeAnim>();
    ready ? wiggle.StartAnimation() : wiggle.StopAnimation();
}

}  // namespace Game
