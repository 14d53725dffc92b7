/*
 * A screen's hold brings the header above its siblings; at the table the first hold also fades it
 * in, and the release of the last one fades it out. While it is held there, the late update keeps
 * its labels in step with the save, pausing while a reward is in flight.
 */
#include "game/shell/SharedHeader.h"

#include "engine/ui/CanvasGroup.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/shell/Profile.h"
#include "game/state/GameUtil.h"

namespace Game {

void SharedHeader::Hold(const Tracked& screen, bool held, float delay) {
    // The screen's old entry goes first, so holding twice still counts once and one release is
    // enough. Destroyed screens go too.
    std::erase_if(holders, [&](const Ref<const Tracked>& holder) { return !holder || holder.Get() == &screen; });
    if (held) {
        holders.emplace_back(screen);
        if (Labels) Labels->SetChipsAndVip(false, false);
        Owner().SetAsLastSibling();
    }
    if (!ComesAlong) return;
    CanvasGroup& group = *Get<CanvasGroup>();
    group.BlocksTouches = !holders.empty();
    if (!holders.empty()) {
        if (!Owner().IsActive()) group.Alpha = 0;
        Owner().SetActive(true);
        group.Fade(1, FadeSeconds).Delay(delay);
        return;
    }
    group.Fade(0, FadeSeconds).Then(this, [this] {
        // Asked again because a screen may have taken hold during the fade.
        if (holders.empty()) Owner().SetActive(false);
    });
}

void SharedHeader::OnLateUpdate() {
    if (!ComesAlong || holders.empty() || !Labels || !Labels->Behind()) return;
    // The last icon of a claim, and a wheel's prize, refresh the header as they land.
    if (App::Current().Scenes.Root().Find("ChipToAnimate")) return;
    const Object* manager = GameUtil::GetSceneManager();
    const auto* wheels = manager ? manager->Get<LuckyWheelManager>() : nullptr;
    if (wheels && wheels->HasPrizeInTheAir()) return;
    Labels->SetChipsAndVip(false, false);
}

}  // namespace Game
