/*
 * Works out where objects lie from their anchors, pivot, offset, scale and rotation. Nothing is
 * cached: each query climbs the parents as far as it must, ending at the screen's canvas, so a
 * changed field shows in the next call.
 */
#include "engine/App.h"
#include "engine/core/Object.h"

namespace Engine {

Object& Object::At(float x, float y) {
    AnchoredPosition = {x, y};
    return *this;
}

Object& Object::Sized(float width, float height) {
    SizeDelta = {width, height};
    return *this;
}

Object& Object::Anchored(Vec2 anchor) {
    AnchorMin = AnchorMax = anchor;
    return *this;
}

Object& Object::Docked(Vec2 anchor) {
    Pivot = anchor;
    return Anchored(anchor);
}

Object& Object::Stretched(float marginX, float marginY) {
    AnchorMin = Anchor::BottomLeft;
    AnchorMax = Anchor::TopRight;
    // A margin is taken from both sides, hence the doubling: 10 under a parent 200 wide leaves
    // 180.
    return At(0, 0).Sized(-2 * marginX, -2 * marginY);
}

Rect Object::ParentRect() const {
    return parent ? parent->LocalRect() : App::Current().Screen.Canvas();
}

Rect Object::RectWithin(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    // The pivot is the origin of the object's own space: 180 wide with pivot 0.5 runs from -90 to
    // 90.
    return {-size * Pivot, size - size * Pivot};
}

Vec2 Object::AnchorWithin(const Rect& parentRect) const {
    return parentRect.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Transform Object::ToParent(const Rect& parentRect) const {
    return Transform::Of(AnchorWithin(parentRect) + AnchoredPosition, Rotation, Scale);
}

Vec2 Object::WorldToParent(Vec2 position) const {
    return parent ? parent->LocalToWorld().Unapply(position) : position;
}

Vec2 Object::Size() const {
    return LocalRect().Size();
}

Rect Object::LocalRect() const {
    // Coinciding anchors multiply the parent's size by zero, so an empty rectangle gives the same
    // result and spares the climb.
    return RectWithin(AnchorMin == AnchorMax ? Rect{} : ParentRect());
}

Vec2 Object::LocalPosition() const {
    return AnchorWithin(ParentRect()) + AnchoredPosition;
}

void Object::SetLocalPosition(Vec2 position) {
    AnchoredPosition = position - AnchorWithin(ParentRect());
}

Vec2 Object::WorldPosition() const {
    return LocalToWorld().origin;
}

void Object::SetWorldPosition(Vec2 position) {
    // Under a parent flattened by zero scale, Unapply yields zero, so the object lands on the
    // parent's pivot.
    SetLocalPosition(WorldToParent(position));
}

Transform Object::LocalToWorld() const {
    const Transform local = ToParent(ParentRect());
    return parent ? parent->LocalToWorld() * local : local;
}

}  // namespace Engine
