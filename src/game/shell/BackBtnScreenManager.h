#pragma once

#include "game/Prelude.h"

namespace Game {

/// An operation bound to a component. Two are equal when they are the same operation of the same component.
class BackAction {
public:
    template <std::derived_from<Component> Screen>
    BackAction(Screen* screen, void (Screen::*close)())
        : owner(screen), operation(static_cast<void (Component::*)()>(close)) {}

    bool operator==(const BackAction&) const = default;
    bool IsAlive() const { return owner.IsAlive(); }
    void operator()() const { (owner.Get()->*operation)(); }

private:
    Ref<Component> owner;
    void (Component::*operation)();
};

/// What the back key will close, the top last. A screen adds its entry when it opens and takes it off when it closes.
struct BackBtnScreenManager {
    static inline std::vector<BackAction> Actions;
    /// Set while the tutorial holds the input: the back key then closes nothing and asks nothing.
    static inline bool Held = false;

    static void OpenScreen(const BackAction& CloseAction) { Actions.push_back(CloseAction); }
    static void CloseScreen(const BackAction& ActionToRemove) { RemoveAction(ActionToRemove); }
    /// Removes the first equal entry, if there is one.
    static void RemoveAction(const BackAction& ActionToRemove);
    /// Starts the stack afresh for a scene, with its base entry if it has one.
    static void CheckIfNewScene(const std::optional<BackAction>& CloseAction);
};

}  // namespace Game
