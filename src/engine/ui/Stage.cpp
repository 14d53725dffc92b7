#include "engine/ui/Stage.h"

#include "engine/App.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr Platform::Pixel Night{7, 13, 34, 255};

bool IsInSight(const Graphic& graphic, const Placement& placement) {
    return graphic.Tint.a * placement.tint.a > 0 && !placement.clip.IsEmpty() && !placement.toWorld.IsFlat();
}

/// A graphic of a closed screen that shows as it opens: its screen's fade is no matter, but what is faded out of
/// itself (a glow that blinks) or lies outside its list's view is left out, save the screen's own backdrop.
bool IsReadied(const Graphic& graphic, const Placement& placement, const Object& object) {
    const bool backdrop = object.Parent() && object.Parent()->ReadyAhead;
    return (backdrop || graphic.Tint.a > 0) && !placement.clip.IsEmpty() && !placement.toWorld.IsFlat();
}

bool TakesTouches(const TouchTarget& target, const Placement& placement) {
    const Graphic* own = target.Get<Graphic>();
    const float alpha = placement.touchAlpha * (own ? own->Tint.a : 1);
    return placement.receivesTouches && placement.blocksTouches &&
           (target.CatchesWhenClear || alpha >= Placement::Faint);
}

}  // namespace

Stage::Stage(For purpose) : preparing(purpose == For::Preparing) {
    const App& app = App::Current();
    Placement canvas;
    canvas.forDrawing = purpose != For::Touching;
    canvas.rect = canvas.clip = app.Screen.Canvas();
    // What waits beside the canvas to move in as a screen opens counts too.
    if (preparing) canvas.clip = {canvas.rect.min - canvas.rect.Size(), canvas.rect.max + canvas.rect.Size()};
    Collect(app.Scenes.Root(), canvas, false);
    Collect(app.Scenes.PersistentRoot(), canvas, false);

    const auto layer = [](const Entry& entry) { return entry.placement.layer; };
    if (!std::ranges::is_sorted(entries, {}, layer)) std::ranges::stable_sort(entries, {}, layer);
}

void Stage::Collect(const Object& object, const Placement& parent, bool hidden) {
    if (object.IsDestroyed()) return;
    if (!object.IsActive()) {
        // A closed screen is taken in whole, whatever its fade and wherever its parts wait to move in; what is shown
        // now is not.
        if (!preparing || !object.ReadyAhead) return;
        hidden = true;
    }
    Placement placement = parent;
    placement.rect = object.RectWithin(parent.rect);
    placement.toWorld = parent.toWorld * object.ToParent(parent.rect);

    // Not IsLive: a component added in this frame counts before it has been created.
    const auto counts = [](const Component& component) { return component.IsEnabled() && !component.IsDestroyed(); };
    for (const auto& component : object.components) {
        if (counts(*component)) component->Affect(placement);
    }
    for (const auto& component : object.components) {
        if (!counts(*component)) continue;
        const Graphic* graphic = placement.forDrawing ? component->AsGraphic() : nullptr;
        const TouchTarget* target = placement.forDrawing ? nullptr : component->AsTouchTarget();
        const bool seen =
            graphic && (preparing ? hidden && IsReadied(*graphic, placement, object) : IsInSight(*graphic, placement));
        if (seen || (target && TakesTouches(*target, placement))) {
            entries.push_back({component.get(), placement});
        }
    }
    for (const auto& child : object.children) Collect(*child, placement, hidden);
}

void Stage::Paint(Platform::DrawList& frame) const {
    const Screen& screen = App::Current().Screen;
    frame.width = static_cast<int>(screen.Size.x);
    frame.height = static_cast<int>(screen.Size.y);
    frame.background = Night;
    frame.vertices.clear();
    frame.batches.clear();
    for (const auto& [component, placement] : entries) {
        Graphic& graphic = *component->AsGraphic();
        Painter painter(frame, screen, placement, graphic.Tint);
        graphic.Draw(painter);
    }
}

const Stage::Entry* Stage::Hit(Vec2 worldPoint) const {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& entry) { return entry.placement.Covers(worldPoint); });
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace Engine
