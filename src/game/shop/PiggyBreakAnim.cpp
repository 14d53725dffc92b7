#include "game/shop/PiggyBreakAnim.h"

#include "engine/ui/Image.h"
#include "game/shell/SoundManager.h"

namespace Game {
namespace {

/// Each loop is at least this long: the blow and the crack's fading.
constexpr float BlowPeriod = 4;
constexpr float RaiseBy = 80, Struck = -10, Raised = 60;

}  // namespace

void PiggyBreakAnim::OnStart() {
    StartPos = Hammer->Rotation;
    if (autoStart) StartHammerAnim();
}

void PiggyBreakAnim::StartHammerAnim() {
    if (std::exchange(Anim, true)) return;
    AnimCoroutine = Start(Loop());
}

void PiggyBreakAnim::StopHammerAnim() {
    if (!std::exchange(Anim, false)) return;
    AnimCoroutine.Stop();
}

Routine PiggyBreakAnim::Loop() {
    co_await Seconds(startDelay);
    for (;;) {
        // The blow goes on by itself, so that stopping the loop never leaves the hammer in mid-air.
        Start(Blow());
        co_await Seconds(delayBetweenAnimations + BlowPeriod);
    }
}

Routine PiggyBreakAnim::Blow() {
    Image& hammer = *Hammer->Get<Image>();
    co_await hammer.Fade(1, 0.4f);
    co_await Hammer->RotateTo(Owner().Rotation + RaiseBy, 0.4f);
    co_await Hammer->RotateTo(Struck, 0.2f);
    SoundManager::Instance->GlassHit();
    co_await Hammer->RotateTo(Raised, 0.4f);
    co_await Hammer->RotateTo(Struck, 0.2f);
    SoundManager::Instance->GlassHit();
    Crack->Owner().Scale = {1, 1};
    Crack->Fade(1, 0.05f);
    Light->Fade(1, 0.05f);
    co_await Hammer->RotateTo(StartPos, 0.5f);
    hammer.Fade(0, 0.4f);
    Crack->Fade(0, 0.2f).Delay(1.5f);
    Light->Fade(0, 0.2f).Delay(1.5f);
}

}  // namespace Game
