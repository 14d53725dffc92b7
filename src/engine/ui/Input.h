#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/InputEvent.h"

namespace Engine {

class ScrollView;
class TextField;
class TouchTarget;

/// Queues what the player does and, at the start of each frame, routes it to the controls.
class Input {
public:
    void Push(Platform::InputEvent event) { queue.push_back(std::move(event)); }

    /// Whether the back key went down in this frame.
    bool BackPressed() const { return backPressed; }
    bool IsTouching() const { return touching; }
    /// Where the finger or mouse is, or last was, in world space.
    Vec2 Pointer() const { return pointer; }

    TextField* Focused() const { return focused.Get(); }
    /// Ends the present edit, if any, and begins one in `field`, if given.
    void Focus(TextField* field);

private:
    friend class App;

    void Dispatch();
    /// Lets go of everything without a tap.
    void Cancel();
    void Handle(const Platform::InputEvent& event);
    void Press();
    void Move();
    void Release(bool mayTap);

    std::vector<Platform::InputEvent> queue;
    bool backPressed = false, touching = false, dragging = false;
    Vec2 pointer, pressPoint;
    Ref<TouchTarget> pressed;
    Ref<ScrollView> scroller;
    Ref<TextField> focused;
};

}  // namespace Engine
