/*
 * Maintains the tree of objects: who owns whom, in what order, and which are active. Attach and
 * Detach move ownership between parents, and a change of parent or of the active flag flows down
 * through RefreshActive to the components. Destruction only marks the subtree and queues its top
 * with the scene tree, so pointers stay usable until the queue is dealt with.
 */
#include "engine/core/Object.h"

#include "engine/App.h"

namespace Engine {

Object& Object::AddChild(std::string name) {
    auto child = std::make_unique<Object>();
    Object& added = *child;
    added.Name = std::move(name);
    Attach(std::move(child));
    return added;
}

Object& Object::Instantiate(const Template& source) {
    Object& child = AddChild({});
    App::Current().Scenes.Build(child, source);
    return child;
}

void Object::Destroy() {
    // An object without a parent can't be destroyed this way, and a second call doesn't queue it
    // twice.
    if (IsDestroyed() || !parent) return;
    MarkTreeDestroyed();
    App::Current().Scenes.doomedObjects.push_back(this);
}

void Object::MarkTreeDestroyed() {
    Visit([](Object& object) {
        object.MarkDestroyed();
        for (const auto& component : object.components) component->MarkDestroyed();
    });
}

Object* Object::Find(std::string_view name) const {
    for (const auto& child : children) {
        if (child->IsDestroyed()) continue;
        if (child->Name == name) return child.get();
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object& newParent) {
    if (IsDestroyed() || !parent) return;
    // Read before the move, since the anchored position means something else under another parent.
    // Only the place is restored: rotation and scale stay as numbers and now act within the new
    // parent.
    const Vec2 place = WorldPosition();
    newParent.Attach(Detach());
    SetWorldPosition(place);
}

size_t Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index) {
    if (IsDestroyed() || !parent) return;
    Object& same = *parent;
    std::unique_ptr<Object> self = Detach();
    // Detach cleared the parent. It is put back by hand rather than through Attach, so a reorder
    // refreshes no active state.
    parent = &same;
    // The index counts the siblings left after removal, and a larger one means last. Moving A to 1
    // in A, B, C gives B, A, C.
    same.children.insert(same.children.begin() + std::min(index, same.children.size()), std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

void Object::SetActive(bool value) {
    active = value;
    RefreshActive();
}

// The handlers that run on the way may add components, and add, reorder or move children.
void Object::RefreshActive() {
    const bool inHierarchy = active && (!parent || parent->activeInHierarchy);
    // Descendants depend on this object only through this flag, so if it stands, nothing below
    // needs a visit.
    if (activeInHierarchy == inHierarchy) return;
    activeInHierarchy = inHierarchy;
    for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshLive();
    std::vector<Object*> present;
    // A copy of the pointers, so that a handler that reorders or moves children can't make the
    // walk skip one or repeat it.
    for (const auto& child : children) present.push_back(child.get());
    for (Object* child : present) child->RefreshActive();
}

// By index: `visit` may add children.
void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
}

void Object::Adopt(std::unique_ptr<Component> component, Moments moments) {
    component->owner = this;
    if (IsDestroyed()) component->MarkDestroyed();
    App::Current().Scenes.Enrol(*components.emplace_back(std::move(component)), moments);
}

void Object::Attach(std::unique_ptr<Object> child) {
    Object& added = *children.emplace_back(std::move(child));
    added.parent = this;
    // Whatever joins a destroyed object is marked destroyed too, as Adopt does for components.
    if (IsDestroyed()) added.MarkTreeDestroyed();
    added.RefreshActive();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

}  // namespace Engine
