#pragma once

#include "engine/App.h"
#include "engine/ui/Placement.h"

namespace Engine {

/// Lifts its object out of the tree's order and out of any clipping. Higher orders are drawn later
/// and touched first; everything else has order 0.
class SortingLayer : public Component {
public:
    explicit SortingLayer(int order) : Order(order) {}

    int Order;

    void Affect(Placement& placement) const override {
        placement.layer = Order;
        placement.clip = App::Current().Screen.Canvas();
    }
};

}  // namespace Engine
