#pragma once

#include <map>
#include <optional>

#include "engine/core/Object.h"

namespace Engine {

/// Every object of the running game: the active scene, and the persistent objects drawn over it.
/// Scene changes and destruction take effect when the frame ends.
class SceneTree {
public:
    SceneTree();

    /// `build` dresses the scene's root, which fills the canvas.
    void Register(std::string name, Template build);
    void Load(std::string name);
    /// Names the next scene, but holds it back until ActivatePreloaded.
    void Preload(std::string name);
    void ActivatePreloaded();
    const std::string& ActiveName() const { return activeName; }

    Object& Root() const { return *sceneRoot; }
    Object& PersistentRoot() const { return *persistentRoot; }
    /// Lets `object` outlive its scene.
    void KeepAcrossScenes(Object& object);
    /// The first active object with that tag, or null.
    Object* FindWithTag(std::string_view tag) const;

    /// Runs `source` on `object`, then creates the components it added.
    void Build(Object& object, const Template& source);

private:
    friend class App;
    friend class Component;
    friend class Object;

    using Components = std::vector<Ref<Component>>;

    void Enrol(Component& component, Object::Moments moments);
    void CreateNewComponents();
    void StartNewComponents();
    static void Call(Components& components, void (Component::*moment)());
    /// Every created component, persistent ones first.
    Components AllComponents() const;

    void FreeDestroyed();
    void SwitchIfAsked();
    static void Retire(Component& component);
    static void Retire(Object& object);
    static void Empty(Object& root);
    void Clear();

    std::map<std::string, Template, std::less<>> builders;
    std::unique_ptr<Object> sceneRoot, persistentRoot;
    std::string activeName;
    std::optional<std::string> requested, preloaded;

    int buildDepth = 0;
    Components uncreated, unstarted, fixedUpdaters, updaters, lateUpdaters, heldUpdaters, doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
};

}  // namespace Engine
