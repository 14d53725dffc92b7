#include "game/shell/effects/ShineAnim.h"

#include "engine/ui/Image.h"

namespace Game {
namespace {

constexpr float SwitchOffSeconds = 0.15f;

}  // namespace

void ShineAnim::OnStart() {
    if (Image* light = Get<Image>()) light->Tint = White.WithAlpha(0);
}

Routine ShineAnim::Cycle() {
    // A light caught between off and on is left to the fade that has it.
    if (Image* light = Get<Image>(); light && (light->Tint.a == 0 || light->Tint.a == 1)) {
        light->Fade(1 - light->Tint.a, speedOfAnim).Delay(LeadIn()).Ease(Linear);
    }
    co_await NextFrame;
    co_await Seconds(speedOfAnim);
}

void ShineAnim::ComeToRest() {
    Image* light = Get<Image>();
    if (!light) return;
    light->KillTweens();
    if (light->Tint.a != 0) light->Fade(0, SwitchOffSeconds).Ease(Linear);
}

}  // namespace Game
