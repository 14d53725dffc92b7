/*
 * Runs one toast from showing to destruction: the caller's action is hooked to the button, the
 * object slides to height 0, and the Hide coroutine waits TimeToDisable, slides it back to
 * OutOfView and destroys it one second later.
 */
#include "game/progression/AchievementCompletedPopup.h"

#include "engine/ui/Button.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Vibration.h"
#include "game/state/SaveSystem.h"

namespace Game {
namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

void AchievementCompletedPopup::OnSetActive(std::function<void()> OnBtnClickAction) {
    Get<Button>()->OnClick.Add(this, std::move(OnBtnClickAction));
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    if (SaveSystem::Instance->FirstGame && Arrows) Arrows->SetActive(false);
    Owner().MoveY(0, SlideSeconds);
    Vibrate();
    SoundManager::Instance->Claim();
    Start(Hide());
}

Routine AchievementCompletedPopup::Hide() {
    co_await Seconds(TimeToDisable);
    co_await Owner().MoveY(OutOfView, SlideSeconds);
    co_await Seconds(1);
    Owner().Destroy();
}

}  // namespace Game
