#pragma once

#include <gmock/gmock.h>

#include "driver/Simulation.h"
#include "standins/MemoryStore.h"

namespace Testing {

/// A running engine with an empty scene, in a window as large as the canvas.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        app.Scenes.Register("Empty", [](Engine::Object&) {});
        app.Launch("Empty");
    }

    /// A new object in the scene, dressed by `source` and created.
    Engine::Object& Make(const Engine::Template& source = [](Engine::Object&) {}) {
        return app.Scenes.Root().Instantiate(source);
    }

    Standins::MemoryStore save, preferences;
    Engine::Random chance{1};
    Drive::Simulation game{save, preferences, chance, Engine::Screen::Reference};
    Engine::App& app = game.App;
};

}  // namespace Testing
