/*
 * Moves the content along one axis by an offset that runs from 0 to Range. Drags, the wheel and
 * ScrollTo go through GlideTo, which hands the movement to a tween, while Coast writes the offset
 * itself once no finger or glide holds the content. OnLateUpdate joins them: it measures the speed
 * during a drag, lets Coast spend it afterwards and reports any change of offset.
 */
#include "engine/ui/ScrollView.h"

#include "engine/App.h"
#include "engine/ui/Placement.h"

namespace Engine {
namespace {

constexpr float OverdragGive = 0.35f;  // how much of a drag past the end the content follows
constexpr float Friction = 3;          // per second
constexpr float SpringBack = 14;       // per second
constexpr float RestingSpeed = 8;      // units a second
constexpr float UnitsPerNotch = 140;

}  // namespace

ScrollView::ScrollView(Axis direction, Object& content) : Direction(direction), Content(content) {
    content.Docked(direction == Axis::Horizontal ? Anchor::Left : Anchor::Top);
}

float ScrollView::Range() const {
    // Along is negative for a vertical size, hence the absolute values. Content shorter than the
    // window gives 0, so it cannot scroll.
    return std::max(0.f, std::abs(Along(Content->Size())) - std::abs(Along(Owner().Size())));
}

void ScrollView::SetOffset(float offset) {
    Vec2& position = Content->AnchoredPosition;
    Direction == Axis::Horizontal ? position.x = -offset : position.y = offset;
}

Tween ScrollView::GlideTo(float offset, float seconds) {
    // A drag passes 0 seconds and keeps the velocity being measured for the fling.
    if (seconds > 0) velocity = 0;
    glideGoal = offset;
    return glide = Direction == Axis::Horizontal ? Content->MoveX(-offset, seconds) : Content->MoveY(offset, seconds);
}

float ScrollView::Position() const {
    return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::SetPosition(float position) {
    velocity = 0;
    SetOffset(position * Range());
    // Takes over from a running glide, which would otherwise carry the content on to its old goal.
    if (glide.IsActive()) GlideTo(Offset(), 0);
}

Tween ScrollView::ScrollTo(float position, float seconds) {
    return GlideTo(std::clamp(position, 0.f, 1.f) * Range(), seconds);
}

void ScrollView::Reveal(const Object& item) {
    const Rect bounds = item.LocalToWorld().Bounds(item.LocalRect()), window = Owner().LocalRect();
    // On the vertical axis Along turns the order of min and max round, so they are sorted again.
    const auto [itemStart, itemEnd] = std::minmax({FingerAt(bounds.min), FingerAt(bounds.max)});
    const auto [windowStart, windowEnd] = std::minmax({Along(window.min), Along(window.max)});
    const float shift = itemStart < windowStart ? itemStart - windowStart : std::max(0.f, itemEnd - windowEnd);
    if (shift != 0) SetOffset(std::clamp(Offset() + shift, 0.f, Range()));
}

float ScrollView::FingerAt(Vec2 point) const {
    return Along(Owner().LocalToWorld().Unapply(point));
}

void ScrollView::BeginDrag(Vec2 point) {
    // A wheel's pending EndDrag would otherwise end this new drag.
    wheelRest.Stop();
    dragging = true;
    grip = Offset() + FingerAt(point);
}

void ScrollView::Drag(Vec2 point) {
    if (!Scrollable) return;
    // With a Range of 100, a drag to 140 shows the content at 100 + 40 * 0.35 = 114.
    const float wanted = grip - FingerAt(point), allowed = std::clamp(wanted, 0.f, Range());
    // As a tween, so that it takes the content over from a running glide without breaking that one's callback.
    GlideTo(allowed + (wanted - allowed) * OverdragGive, 0);
}

void ScrollView::EndDrag() {
    dragging = false;
    if (!Inertia) velocity = 0;
    if (Scrollable) OnEndDrag.Invoke();
}

void ScrollView::Wheel(float notches) {
    if (dragging) return;
    // Counting from the running glide's goal lets quick notches add up: two from 0 aim for 280,
    // however far the first has got.
    const float from = glide.IsActive() ? glideGoal : Offset();
    GlideTo(std::clamp(from + notches * UnitsPerNotch, 0.f, Range()), 0.1f);
    wheelRest.Stop();
    wheelRest = After(0.25f, [this] { EndDrag(); });
}

void ScrollView::Coast(float seconds) {
    const float moved = Offset() + velocity * seconds, inside = std::clamp(moved, 0.f, Range());
    const float springing = std::exp(-SpringBack * seconds), beyond = (moved - inside) * springing;
    // Past the end the speed dies much faster than by friction, so the spring soon wins over the
    // fling.
    velocity *= beyond != 0 ? springing * springing : std::exp(-Friction * seconds);
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    SetOffset(std::abs(beyond) < 0.1f ? inside : inside + beyond);
}

void ScrollView::OnLateUpdate() {
    if (!Content) return;
    const float seconds = DeltaTime();
    if (dragging && seconds > 0) {
        // Blends in the newest speed, a third of it at 60 frames a second, so that one uneven
        // frame doesn't decide the fling.
        velocity = std::lerp(velocity, (Offset() - lastOffset) / seconds, std::min(1.f, 20 * seconds));
    } else if (!dragging && !glide.IsActive()) {
        Coast(seconds);
    }
    if (std::exchange(lastOffset, Offset()) != Offset()) OnValueChanged.Invoke();
}

void ScrollView::Affect(Placement& placement) const {
    placement.clip = placement.VisibleBounds();
}

}  // namespace Engine
