#pragma once

#include <deque>

#include "engine/core/Random.h"

namespace Drive {

/// A source of chance that, asked to choose among the cards left in the shoe, finds the next queued value.
class StackedShoe : public Engine::Random {
public:
    using Random::Random;

    /// A value that the shoe has run out of is slipped in, in place of a random card.
    std::deque<int> NextValues;

protected:
    size_t Choose(const void* elements, size_t count) override;
};

}  // namespace Drive
