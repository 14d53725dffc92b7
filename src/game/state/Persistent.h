#pragma once

#include "game/Prelude.h"

namespace Game {

/// For the OnCreate of a component that exists once for the whole run. The first becomes `instance` and
/// outlives its scene; a later copy destroys its object and gets false.
template <std::derived_from<Component> T>
bool BecomeInstance(Ref<T>& instance, T& candidate) {
    if (instance.IsAlive()) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = candidate;
    App::Current().Scenes.KeepAcrossScenes(candidate.Owner());
    return true;
}

}  // namespace Game
