#pragma once

#include "game/Prelude.h"
#include "game/state/SavedState.h"

namespace Game {

class AdWallItem;
class ShopManager;

/// The shop's row of five rewards, one for each advertisement watched in turn. After the fifth it rests for a day,
/// and each new day (UTC) it starts again from the first.
class AdWall : public Component {
public:
    static constexpr int Slots = 5;

    Ref<ShopManager> ShopManagerScript;
    /// Tinted by the row's state.
    Ref<Image> Bg, ButtonBg;
    /// With a ShakeAnim.
    Ref<Image> VideoIcon;
    Ref<Text> TimeLeft;
    /// While ready, and while resting.
    std::vector<Sprite> VideoIconSprites;
    std::vector<Ref<AdWallItem>> Items;

    /// The daily reset, and every slot's look.
    void Set();
    void ShowAd();
    /// At the player's VIP level now.
    static int64_t GetRewardByIndex(int index);
    /// Whether a day has begun since `lastReset`: a new year, a new month, or `dayResetInterval` days on.
    static bool IsResetNeeded(UtcTicks today, UtcTicks lastReset, int dayResetInterval);

    void OnUpdate() override;

private:
    void EveryDayReset();
    static bool AdIsReady();
    void SetAdWallState(bool ready);
    void LockedTimeLeft();
    static void Reward(Ref<AdWall> wall);

    bool AdWallStateSet = false, AdWallStateSet2 = false;
};

}  // namespace Game
