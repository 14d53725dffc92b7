/*
 * Turns queued device events into presses, taps, drags, scrolling and typing. A touch may hold a
 * control and the list around it at once; Move decides for the list when the finger has gone far
 * enough, and Release otherwise taps the control. Targets are held as Refs and checked before use,
 * because callbacks may destroy them.
 */
#include "engine/ui/Input.h"

#include "engine/App.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stage.h"
#include "engine/ui/TextField.h"
#include "platform/Device.h"

namespace Engine {
namespace {

/// A finger that moves further than this inside a list drags it instead of pressing.
constexpr float DragThreshold = 16;

struct Touched {
    TouchTarget* target = nullptr;
    bool interactable = false;

    ScrollView* Scroller() const {
        ScrollView* view = target ? target->Owner().GetInParents<ScrollView>() : nullptr;
        return view && view->Scrollable ? view : nullptr;
    }
};

Touched TouchedAt(Vec2 point) {
    const Stage stage(Stage::For::Touching);
    const Stage::Entry* hit = stage.Hit(point);
    return hit ? Touched{hit->component->AsTouchTarget(), hit->placement.interactable} : Touched{};
}

}  // namespace

void Input::Dispatch() {
    backPressed = false;
    // The queue is emptied first, so an event pushed by a handler waits for the next Dispatch.
    for (const Platform::InputEvent& event : std::exchange(queue, {})) Handle(event);
}

void Input::Cancel() {
    queue.clear();
    Release(false);
}

void Input::Handle(const Platform::InputEvent& event) {
    using enum Platform::InputEvent::Kind;
    // Other events carry no position and must leave the pointer alone. A TouchUp moves it before
    // Release looks for what lies under it.
    if (event.kind == TouchDown || event.kind == TouchMove || event.kind == TouchUp || event.kind == Wheel) {
        pointer = App::Current().Screen.CanvasToPixels().Unapply({event.x, event.y});
    }
    switch (event.kind) {
        case TouchDown: return Press();
        case TouchMove: return Move();
        case TouchUp: return Release(true);
        case Wheel:
            if (ScrollView* view = TouchedAt(pointer).Scroller()) view->Wheel(event.notches);
            return;
        // While a field is being edited, the back key just ends the edit and is not reported.
        case Back: backPressed |= !focused; return Focus(nullptr);
        case Confirm: return Focus(nullptr);
        case Text:
            if (focused) focused->Type(event.text);
            return;
        case Backspace:
            if (focused) focused->Backspace();
            return;
    }
}

void Input::Press() {
    // A second finger down without an up between ends the earlier press without a tap.
    Release(false);
    touching = true;
    pressPoint = pointer;
    const Touched touched = TouchedAt(pointer);
    if (touched.target != focused.Get()) Focus(nullptr);

    scroller = touched.Scroller();
    if (scroller) scroller->StopMovement();
    if (touched.target && touched.interactable && touched.target->IsControl()) {
        pressed = touched.target;
        pressed->OnPressed(true);
    }
}

void Input::Move() {
    if (!scroller.IsAlive()) return;
    if (!dragging && (pointer - pressPoint).Length() > DragThreshold) {
        // Taking the control out of `pressed` is what keeps Release from tapping it after a drag.
        if (const Ref<TouchTarget> target = std::exchange(pressed, nullptr)) target->OnPressed(false);
        dragging = true;
        // Starts from where the finger went down, so the list also makes up the distance spent
        // reaching the threshold.
        scroller->BeginDrag(pressPoint);
    }
    if (dragging) scroller->Drag(pointer);
}

void Input::Release(bool mayTap) {
    touching = false;
    // The members are cleared before any callback runs, so a handler that comes back here finds no
    // touch in progress.
    const Ref<ScrollView> view = std::exchange(scroller, nullptr);
    if (std::exchange(dragging, false) && view.IsAlive()) view->EndDrag();

    const Ref<TouchTarget> target = std::exchange(pressed, nullptr);
    if (!target.IsAlive()) return;
    target->OnPressed(false);
    // Looks again at what is under the finger: sliding off the control, or its being switched off
    // meanwhile, prevents the tap.
    const Touched touched = mayTap ? TouchedAt(pointer) : Touched{};
    if (target == touched.target && touched.interactable && target->IsControl()) target->OnTap(pointer);
}

void Input::Focus(TextField* field) {
    if (focused == field) return;
    // The new field is in place before OnEndEdit is raised, so a handler sees the new focus and
    // may change it again.
    const Ref<TextField> previous = std::exchange(focused, field);
    Services().device.SetTextInput(field);
    if (previous.IsAlive()) previous->OnEndEdit.Invoke(std::string(previous->Value()));
}

}  // namespace Engine
