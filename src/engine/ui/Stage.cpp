#include "engine/ui/Stage.h"

#include "engine/App.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr Platform::Pixel Night{7, 13, 34, 255};

bool IsInSight(const Graphic& graphic, const Placement& placement) {
    return graphic.Tint.a * placement.tint.a > 0 && !placement.clip.IsEmpty() && !placement.toWorld.IsFlat();
}

bool TakesTouches(const TouchTarget& target, const Placement& placement) {
    const Graphic* own = target.Get<Graphic>();
    const float alpha = placement.touchAlpha * (own ? own->Tint.a : 1);
    return placement.receivesTouches && placement.blocksTouches &&
           (target.CatchesWhenClear || alpha >= Placement::Faint);
}

}  // namespace

Stage::Stage(For purpose) {
    const App& app = App::Current();
    Placement canvas;
    canvas.forDrawing = purpose == For::Drawing;
    canvas.rect = canvas.clip = app.Screen.Canvas();
    Collect(app.Scenes.Root(), canvas);
    Collect(app.Scenes.PersistentRoot(), canvas);

    const auto layer = [](const Entry& entry) { return entry.placement.layer; };
    if (!std::ranges::is_sorted(entries, {}, layer)) std::ranges::stable_sort(entries, {}, layer);
}

void Stage::Collect(const Object& object, const Placement& parent) {
    if (!object.IsActive() || object.IsDestroyed()) return;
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
        if ((graphic && IsInSight(*graphic, placement)) || (target && TakesTouches(*target, placement))) {
            entries.push_back({component.get(), placement});
        }
    }
    for (const auto& child : object.children) Collect(*child, placement);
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
