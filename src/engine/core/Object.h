#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace Engine {

/// Points of a parent's rectangle that a child can hang from.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Dresses a fresh object with its children and components.
using Template = std::function<void(Object&)>;

/// A rectangle in the scene tree. It owns its children, which are drawn over it in order, and its components.
class Object : public Tracked {
public:
    std::string Name;
    std::string Tag;
    /// A screen that a tap may open: while it is closed, its art is made ahead of need.
    bool ReadyAhead = false;

    /// The part of the parent's rectangle that this one hangs from, as fractions.
    Vec2 AnchorMin = Anchor::Centre, AnchorMax = Anchor::Centre;
    /// The point of its own rectangle that is its position, and that it turns and scales about.
    Vec2 Pivot = Anchor::Centre;
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition;
    /// Its size beyond that of the anchored part: simply its size when both anchors coincide.
    Vec2 SizeDelta;
    Vec2 Scale{1, 1};
    /// Degrees, anticlockwise.
    float Rotation = 0;

    // Tree

    Object& AddChild(std::string name);
    /// A new last child made from `source`. Its components have been created when this returns,
    /// unless a scene or another template is still being built.
    Object& Instantiate(const Template& source);
    /// Silences it and all under it at once; they are freed when the frame ends.
    void Destroy();

    Object* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Object& Child(size_t index) const { return *children.at(index); }
    /// The first object of that name under this one, depth first, or null.
    Object* Find(std::string_view name) const;
    /// Becomes the last child of `newParent`, keeping its place on screen.
    void SetParent(Object& newParent);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        using Inherited = void (Component::*)();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), {.fixedUpdate = !std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>,
                                     .update = !std::is_same_v<decltype(&T::OnUpdate), Inherited>,
                                     .lateUpdate = !std::is_same_v<decltype(&T::OnLateUpdate), Inherited>,
                                     .heldUpdate = !std::is_same_v<decltype(&T::OnHeldUpdate), Inherited>});
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            // A component that was removed on its own makes way for its replacement at once.
            if (component->IsDestroyed() && !IsDestroyed()) continue;
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object and all under it, active or not, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Visit([&](Object& object) {
            if (T* found = object.Get<T>(); found && !object.IsDestroyed()) all.push_back(found);
        });
        return all;
    }

    // Layout. The setters chain, for building scenes.

    Object& At(float x, float y);
    Object& Sized(float width, float height);
    Object& Anchored(Vec2 anchor);
    /// Anchors it and puts its pivot at the same point, so that At measures from edge to edge.
    Object& Docked(Vec2 anchor);
    /// Fills the parent, less a margin on each side.
    Object& Stretched(float marginX = 0, float marginY = 0);

    Vec2 Size() const;
    /// Its rectangle about its pivot.
    Rect LocalRect() const;
    /// From the parent's pivot to its own.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// In canvas units from the centre of the screen.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Transform LocalToWorld() const;

    // Tweens. Move, MoveX and MoveY take anchored positions.

    Tween Move(Vec2 to, float seconds);
    Tween MoveX(float to, float seconds);
    Tween MoveY(float to, float seconds);
    Tween LocalMove(Vec2 to, float seconds);
    Tween LocalMoveX(float to, float seconds);
    Tween LocalMoveY(float to, float seconds);
    Tween WorldMove(Vec2 to, float seconds);
    Tween ScaleTo(float to, float seconds);
    Tween ScaleXTo(float to, float seconds);
    Tween ScaleYTo(float to, float seconds);
    /// Straight to that angle, through as many turns as it takes.
    Tween RotateTo(float degrees, float seconds);
    Tween Resize(Vec2 sizeDelta, float seconds);
    Tween PunchScale(Vec2 strength, float seconds, Punch shape = {});
    /// Ends the tweens of its place, size, scale and rotation where they are, without their callbacks.
    void KillTweens();

private:
    friend class SceneTree;
    friend class Stage;

    struct Moments {
        bool fixedUpdate, update, lateUpdate, heldUpdate;
    };

    void Adopt(std::unique_ptr<Component> component, Moments moments);
    void Attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void Visit(const std::function<void(Object&)>& visit);
    void MarkTreeDestroyed();
    void RefreshActive();

    Rect ParentRect() const;
    Rect RectWithin(const Rect& parentRect) const;
    Vec2 AnchorWithin(const Rect& parentRect) const;
    Transform ToParent(const Rect& parentRect) const;
    Vec2 WorldToParent(Vec2 position) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;
};

template <class T>
T* Component::Get() const {
    return owner->Get<T>();
}

}  // namespace Engine
