#include "desktop/SdlDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/Log.h"

namespace Desktop {
namespace {

/// Starts a program that may outlive the game, and so shares none of its files and none of its terminal's signals.
/// Returns zero or an error number.
int Launch(std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error) return error;

    // It may last as long as the browser does, and must not linger as a zombie afterwards.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    }).detach();
    return 0;
}

}  // namespace

struct SdlDevice::Rumbler {
    Rumbler() {
        for (int index = 0; Started && !Joystick && index < SDL_NumJoysticks(); ++index) {
            Joystick.reset(SDL_JoystickOpen(index));
            if (Joystick && !SDL_JoystickHasRumble(Joystick.get())) Joystick.reset();
        }
    }
    ~Rumbler() {
        Joystick.reset();
        if (Started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    const bool Started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> Joystick{nullptr, SDL_JoystickClose};
};

SdlDevice::SdlDevice() = default;

SdlDevice::~SdlDevice() = default;

std::string SdlDevice::Language() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (std::strlen(locale->language) == 2) return locale->language;
    }
    return "en";
}

void SdlDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void SdlDevice::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlDevice::Vibrate(std::chrono::milliseconds duration) {
    if (!std::exchange(lookedForRumbler, true)) {
        rumbler = std::make_unique<Rumbler>();
        if (!rumbler->Joystick) {
            Platform::Log::Info("There is no device that can vibrate");
            rumbler.reset();
        }
    }
    constexpr Uint16 Strength = 0x8000;
    if (rumbler) SDL_JoystickRumble(rumbler->Joystick.get(), Strength, Strength, static_cast<Uint32>(duration.count()));
}

void SdlDevice::OpenUrl(const std::string& url) {
    // Anything else could name a local file, a program or an option. The scheme is read in any case.
    std::string scheme = url.substr(0, url.find(':'));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if ((scheme != "http" && scheme != "https") || !url.substr(scheme.size()).starts_with("://")) {
        return Platform::Log::Warning("Will not open {}: it is not a web address", url);
    }
    if (const int error = Launch("xdg-open", url)) {
        Platform::Log::Warning("Cannot open {}: xdg-open: {}", url, std::strerror(error));
    }
}

bool SdlDevice::ShareFile(const std::filesystem::path& file, const std::string&, const std::string&,
                          const std::string&) {
    // An absolute path cannot be read as an option or an address.
    const std::filesystem::path path = std::filesystem::absolute(file);
    if (!std::filesystem::is_regular_file(path)) {
        Platform::Log::Warning("Will not share {}: it is not a file", path.string());
        return false;
    }
    if (const int error = Launch("xdg-open", path.string())) {
        Platform::Log::Warning("Cannot share {}: xdg-open: {}", path.string(), std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace Desktop
