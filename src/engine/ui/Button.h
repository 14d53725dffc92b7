#pragma once

#include "engine/core/Event.h"
#include "engine/ui/TouchTarget.h"

namespace Engine {

/// Calls back when tapped. With all under it, it sinks while pressed and greys out while off.
class Button : public TouchTarget {
public:
    Event<> OnClick;
    /// Raised just before OnClick. It is for feedback, which must outlast a change of the button's handlers.
    Event<> OnTapped;
    /// A button that is off still swallows touches.
    bool Interactable = true;
    /// Off for backdrops, which should not look like buttons.
    bool ShowsState = true;

    bool IsControl() const override { return Interactable; }
    void OnPressed(bool down) override;
    void OnTap(Vec2) override;
    void Affect(Placement& placement) const override;

private:
    float depth = 0;
};

}  // namespace Engine
