#pragma once

#include <filesystem>

namespace Platform {

class Audio;
class Clock;
class CloudServices;
class Connectivity;
class Device;
class Fonts;
class Graphics;
class Notifications;
class ProductStore;
class Store;
class TimeService;
class Tracking;
class Web;
struct Settings;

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
    Connectivity& connectivity;
    TimeService& time;
    CloudServices& cloud;
    ProductStore& products;
    Tracking& tracking;
    Notifications& notifications;
    const Settings& settings;
    /// The folder that holds art/, data/, fonts/ and sound/.
    std::filesystem::path resources;
    /// Where files that can be made again go, such as a picture being shared. It may not exist yet.
    std::filesystem::path cache = {};
};

}  // namespace Platform
