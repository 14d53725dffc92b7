#pragma once

#include <filesystem>

namespace Platform {

class Audio;
class Clock;
class Device;
class Fonts;
class Graphics;
class Store;
class Web;

/// The whole device as the engine sees it. The back end owns the parts and outlives the engine.
struct Services {
    Graphics& graphics;
    Fonts& fonts;
    Audio& audio;
    Clock& clock;
    Device& device;
    Web& web;
    Store& save;
    Store& preferences;
    /// The folder that holds art/, data/, fonts/ and sound/.
    std::filesystem::path resources;
};

}  // namespace Platform
