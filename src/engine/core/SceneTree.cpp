/*
 * Takes components from enrolment through creation, start and per-frame calls to their farewell,
 * and swaps whole scenes. New components wait in `uncreated`, then in `unstarted`, while the
 * updater lists hold them from the outset. The lists hold Refs, so an entry whose component has
 * been freed reads empty instead of dangling. FreeDestroyed works off the doomed lists, and
 * SwitchIfAsked replaces the scene root but leaves the persistent one.
 */
#include "engine/core/SceneTree.h"

#include <utility>

#include "engine/App.h"
#include "platform/Log.h"

namespace Engine {
namespace {

std::unique_ptr<Object> NewRoot() {
    auto root = std::make_unique<Object>();
    root->Stretched();
    return root;
}

// Depth first, a parent before its children. An inactive or destroyed object hides its whole
// subtree.
Object* FirstTagged(Object& object, std::string_view tag) {
    if (!object.IsActive() || object.IsDestroyed()) return nullptr;
    if (object.Tag == tag) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FirstTagged(object.Child(i), tag)) return found;
    }
    return nullptr;
}

}  // namespace

SceneTree::SceneTree() : sceneRoot(NewRoot()), persistentRoot(NewRoot()) {}

void SceneTree::Register(std::string name, Template build) {
    builders.insert_or_assign(std::move(name), std::move(build));
}

void SceneTree::Load(std::string name) {
    // An unknown name leaves an earlier request standing.
    if (!builders.contains(name)) return Platform::Log::Error("There is no scene \"{}\"", name);
    requested = std::move(name);
}

void SceneTree::Preload(std::string name) {
    preloaded = std::move(name);
}

void SceneTree::ActivatePreloaded() {
    // The exchange empties `preloaded`, so a second call does nothing.
    if (preloaded) Load(*std::exchange(preloaded, {}));
}

void SceneTree::KeepAcrossScenes(Object& object) {
    if (object.Parent() != persistentRoot.get()) object.SetParent(*persistentRoot);
}

Object* SceneTree::FindWithTag(std::string_view tag) const {
    Object* found = FirstTagged(*sceneRoot, tag);
    return found ? found : FirstTagged(*persistentRoot, tag);
}

void SceneTree::Build(Object& object, const Template& source) {
    ++buildDepth;
    source(object);
    // A template may build further objects. Only the outermost Build creates components, so
    // OnCreate sees the finished tree.
    if (--buildDepth == 0) CreateNewComponents();
}

void SceneTree::Enrol(Component& component, Object::Moments moments) {
    uncreated.push_back(component);
    if (moments.fixedUpdate) fixedUpdaters.push_back(component);
    if (moments.update) updaters.push_back(component);
    if (moments.lateUpdate) lateUpdaters.push_back(component);
    if (moments.heldUpdate) heldUpdaters.push_back(component);
}

void SceneTree::CreateNewComponents() {
    while (!uncreated.empty()) {
        // The list is taken out before the loop because OnCreate may enrol more components, which
        // would invalidate the iteration. They form the next round.
        for (const Ref<Component>& component : std::exchange(uncreated, {})) {
            if (!component.IsAlive()) continue;
            component->OnCreate();
            component->created = true;
            component->RefreshLive();
            unstarted.push_back(component);
        }
    }
}

void SceneTree::StartNewComponents() {
    CreateNewComponents();
    // By index, since OnStart may add components, which then start in this same pass. One that is
    // not live yet stays in the list for a later call.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->IsLive()) continue;
        component->started = true;
        component->OnStart();
        CreateNewComponents();
    }
    std::erase_if(unstarted,
                  [](const Ref<Component>& component) { return !component.IsAlive() || component->started; });
}

// Empty entries go first, so the loop can dereference each Ref. It runs by index because a moment
// may enrol components and grow the list.
void SceneTree::Call(Components& components, void (Component::*moment)()) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.started && component.IsLive()) (component.*moment)();
    }
}

SceneTree::Components SceneTree::AllComponents() const {
    Components all;
    for (Object* root : {persistentRoot.get(), sceneRoot.get()}) {
        root->Visit([&](Object& object) {
            for (const auto& component : object.components) {
                if (component->created) all.push_back(*component);
            }
        });
    }
    return all;
}

void SceneTree::Retire(Component& component) {
    // Clearing `created` first means that OnDestroy runs at most once, and not at all for a
    // component that was never created.
    if (!std::exchange(component.created, false)) return;
    component.RefreshLive();
    component.OnDestroy();
}

void SceneTree::Retire(Object& object) {
    object.Visit([](Object& each) {
        for (size_t i = 0; i < each.components.size(); ++i) Retire(*each.components[i]);
    });
}

// Farewells first, then routines, then memory: each may still look at what comes after it.
void SceneTree::FreeDestroyed() {
    // A farewell may doom more objects or components. These land in the emptied lists and get a
    // round of their own.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto components = std::exchange(doomedComponents, {});
        const auto objects = std::exchange(doomedObjects, {});
        for (const auto& component : components) {
            if (component) Retire(*component);
        }
        for (const auto& object : objects) {
            if (object) Retire(*object);
        }
        App::Current().Routines.Sweep();
        for (const auto& component : components) {
            // The erase below frees the component, so a second entry for it reads empty here.
            if (!component) continue;
            auto& siblings = component->owner->components;
            siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
        }
        for (const auto& object : objects) {
            if (object) object->Detach();
        }
    }
}

void SceneTree::SwitchIfAsked() {
    if (!requested) return;
    // The old scene goes before its textures are released and the new one is built, so the two
    // never stand side by side.
    Empty(*sceneRoot);
    FreeDestroyed();
    App::Current().Sprites.ReleaseTextures();

    // Read only now, so a scene that a farewell has just asked for wins. The name is set before
    // Build, so that new components already see it.
    activeName = *std::exchange(requested, {});
    sceneRoot = NewRoot();
    Build(*sceneRoot, builders.at(activeName));
    StartNewComponents();
    FreeDestroyed();
}

// The root is marked too, so that whatever a farewell adds to it never comes to life.
void SceneTree::Empty(Object& root) {
    root.MarkTreeDestroyed();
    Retire(root);
    App::Current().Routines.Sweep();
    root.children.clear();
    root.components.clear();
}

void SceneTree::Clear() {
    // The scene goes first, so its farewells can still reach persistent objects.
    Empty(*sceneRoot);
    Empty(*persistentRoot);
}

}  // namespace Engine
