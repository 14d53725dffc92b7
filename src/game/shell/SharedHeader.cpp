#include "game/shell/SharedHeader.h"

#include "engine/ui/CanvasGroup.h"
#include "game/shell/Profile.h"

namespace Game {

void SharedHeader::Hold(const Tracked& screen, bool held, float delay) {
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
        if (holders.empty()) Owner().SetActive(false);
    });
}

}  // namespace Game
