/*
 * Slides a bar to a clamped position while a number counts from the old points to the new, with
 * both labels rewritten from it on the way. SetBar restarts the count by setting counted to 0;
 * OnUpdate then carries it to 1 over CountSeconds and stops.
 */
#include "game/shell/widgets/ProgressBarAdvance.h"

#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"

namespace Game {
namespace {

constexpr double CountSeconds = 1;

std::string WayToNextLevel(int64_t points) {
    // From this total on there is no next level to measure, so the lookup below is skipped.
    if (points >= GameEconomy::VipPointsRedDiamond) return Translate("Vip.Popup.Max");
    const int64_t next = GameUtil::PointsForNextVip(points);
    return Format("{0} {1} {2}", GameUtil::ThousandAndMilionToKM(next - points), Translate("Vip.To"),
                  GameUtil::GetVipStringAccordingPoints(next));
}

}  // namespace

void ProgressBarAdvance::SetBar(double maxValue, double current, double previousVip) {
    if (Bar) Bar->Owner().MoveX(ClampedPositionOf(maxValue, current), SpeedOfFill);
    initialNumber = previousVip;
    desiredNumber = current;
    counted = 0;
    ShowCount();
}

void ProgressBarAdvance::SetActualPoints(double maxValue, double current) {
    if (!Bar) return;
    Bar->Owner().KillTweens();
    Bar->Owner().AnchoredPosition.x = ClampedPositionOf(maxValue, current);
}

void ProgressBarAdvance::OnUpdate() {
    if (counted == 1) return;
    // The cap makes the last step land exactly on desiredNumber, and lets the test above end the
    // count.
    counted = std::min(counted + DeltaTime() / CountSeconds, 1.0);
    ShowCount();
}

float ProgressBarAdvance::ClampedPositionOf(double maxValue, double current) const {
    // With a maximum of 100, 130 counts as 100 and -5 as 0.
    return PositionOf(maxValue, std::max(0.0, std::min(current, maxValue)));
}

void ProgressBarAdvance::ShowCount() {
    const auto points = static_cast<int64_t>(std::lerp(initialNumber, desiredNumber, counted));
    ActualStateText->Set(
        Format("{0} {1}", GameUtil::GetVipStringAccordingPoints(points), GameUtil::ThousandAndMilionToKM(points)));
    ToNextStateText->Set(WayToNextLevel(points));
}

}  // namespace Game
