#pragma once

#include <stdexcept>

namespace Platform {

/// The game cannot start; the message tells the player why. Nothing throws once the game runs.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
